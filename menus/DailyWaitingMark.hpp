#pragma once

#include "engine/Component.hpp"

// The main menu's mark on the daily orders button (or, with achievements set,
// on the achievements button): shown (child 0) while coins wait there to be
// collected.
class DailyWaitingMark : public Component {
public:
    bool achievements = false;
    static constexpr float kCheckSeconds = 0.5f;
    void Start() override { Check(); }
    void Update() override;
    void Check();

private:
    float sinceCheck_ = 0;
};
