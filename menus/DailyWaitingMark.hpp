#pragma once

#include "engine/Component.hpp"

// The main menu's mark on the daily orders button: shown (child 0) while an
// order is done that the daily orders panel has not shown yet.
class DailyWaitingMark : public Component {
public:
    static constexpr float kCheckSeconds = 0.5f;
    void Start() override { Check(); }
    void Update() override;
    void Check();

private:
    float sinceCheck_ = 0;
};
