#pragma once

#include <string>

#include "channel/CoveringScreen.hpp"
#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The controls a channel may want: more games, privacy policy, logout and the
// customer-service mail label, shown as the channel information says; and the
// commands behind them and the quit button.
//
// Logging out closes the game, so the logout button asks first
// (LogoutQuestion); only its confirmation logs out.
//
// Scene: Email, MoreGame, YsclBtn, LogoutBtn, LogoutQuestion (objects),
// CountNum; controls call More, yinsi, quit, AskLogout, Logout, CancelLogout.
class ADEvent : public Component, public CoveringScreen {
public:
    ObjectRef Email;
    ObjectRef MoreGame;
    ObjectRef YsclBtn;
    ObjectRef LogoutBtn;
    ObjectRef LogoutQuestion;
    bool StartCount = false;
    float timer = 0;
    int CountNum = 2;

    // Only what is true: the account is logged out and the game closes; the
    // progress stays on this device.
    static inline const char* const LogoutToast = "已退出登录，游戏即将关闭。你的进度仍保存在本机。";
    static inline const char* const MailPrefix = "客服邮箱:";

    void Awake() override;
    void Update() override;

    void upGrop();
    void More();
    void yinsi();
    void quit();
    void AskLogout();
    void CancelLogout();
    void Logout();

    bool covering() const override;
    void closeFromBackKey() override { CancelLogout(); }
};
