#pragma once

#include <string>

#include "channel/CoveringScreen.hpp"
#include "engine/Component.hpp"
#include "engine/Refs.hpp"
#include "engine/Translator.hpp"

// The controls a channel may want: more games, privacy policy, logout, quit
// and the customer-service mail label, shown as the channel information says
// (the quit button where it reports showExit: the desktop); and the commands
// behind them.
//
// Logging out closes the game, so the logout button asks first
// (LogoutQuestion); only its confirmation logs out. The back key on the home
// screen asks whether to quit (QuitQuestion), where the quit button shows.
//
// Scene: Email, MoreGame, YsclBtn, LogoutBtn, LogoutQuestion, ExitBtn,
// QuitQuestion (objects), CountNum; controls call More, yinsi, quit,
// AskLogout, Logout, CancelLogout, AskQuit, CancelQuit.
class ADEvent : public Component, public CoveringScreen {
public:
    ObjectRef Email;
    ObjectRef MoreGame;
    ObjectRef YsclBtn;
    ObjectRef LogoutBtn;
    ObjectRef LogoutQuestion;
    ObjectRef ExitBtn;
    ObjectRef QuitQuestion;
    bool StartCount = false;
    float timer = 0;
    int CountNum = 2;

    // Only what is true: the account is logged out and the game closes; the
    // progress stays on this device.
    static inline const char* const LogoutToast = N_("已退出登录，游戏即将关闭。你的进度仍保存在本机。");
    static inline const char* const MailLine = N_("客服邮箱:{}");  // the service mail

    void Awake() override;
    void Update() override;

    void upGrop();
    void More();
    void yinsi();
    void quit();
    void AskLogout();
    void CancelLogout();
    void Logout();
    void AskQuit();
    void CancelQuit();

    // The back key on the home screen: opens the quit question of the panel
    // whose quit button shows; false when there is none (the key then does
    // nothing, as on a phone).
    static bool AskQuitFromBackKey();

    bool covering() const override;
    void closeFromBackKey() override;
};
