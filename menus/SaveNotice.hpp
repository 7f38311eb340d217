#pragma once

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

// Says on the screen, once a run, that progress cannot be saved, when a save
// fails (a folder that can no longer be written, a full disk, another
// program holding the file); the store keeps the changes and tries again.
//
// Scene: Banner (the object shown for a few seconds; its label says it).
class SaveNotice : public Component {
public:
    ObjectRef Banner;
    float seconds = 6;

    void Update() override;

    // Shown in this run already (a new launch shows it again).
    static inline bool shown = false;

private:
    float left_ = 0;
};
