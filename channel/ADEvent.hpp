#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// The controls a channel may want: more games, privacy policy, logout and the
// customer-service mail label, shown as the channel information says; and the
// commands behind them and the quit button.
//
// Scene: Email, MoreGame, YsclBtn, LogoutBtn (objects), CountNum; controls
// call More, yinsi, quit, Logout.
class ADEvent : public Component {
public:
    ObjectRef Email;
    ObjectRef MoreGame;
    ObjectRef YsclBtn;
    ObjectRef LogoutBtn;
    bool StartCount = false;
    float timer = 0;
    int CountNum = 2;

    static inline const char* const LogoutToast = "已清除数据，即将退出游戏！";
    static inline const char* const MailPrefix = "客服邮箱:";

    void Awake() override;
    void Update() override;

    void upGrop();
    void More();
    void yinsi();
    void quit();
    void Logout();
};
