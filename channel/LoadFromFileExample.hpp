#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Refs.hpp"

class BundleLoad;

// The start-up loader: asks the host for the asset-bundle locations, makes
// each bundle ready through the cache while LodingImage fills, lays the
// bundles over the assets, then loads sceneName. A bundle that fails (or a
// host that names none, or never answers) shows failPanel with what went wrong
// and lets the player retry or go on without bundles.
class LoadFromFileExample : public Component {
public:
    std::vector<std::string> PathArr;
    std::string sceneName;
    ObjectRef LodingImage;
    ObjectRef failPanel;
    ObjectRef failText;
    ObjectRef saveBusyText;
    float hostWaitSeconds = 5;

    // The language is chosen as the first scene loads, before any frame or
    // driver command (a script may load another scene at once).
    void Awake() override;
    void Start() override;
    void StartGame();
    Routine LoadScene(std::function<void()> completion);
    Routine ImageUpdate(int n, int total);
    // Loads sceneName once the save can be read (saveBusyText says why it waits).
    Routine OpenGame();
    // The fail panel's buttons.
    void Retry();
    void GoOnWithout();
    // When the host has not answered in hostWaitSeconds.
    void HostSilent();

    // Every bundle is asked for under this version.
    static constexpr int kVersion = 1;

private:
    void AskHost();
    void TakePaths(std::vector<std::string> paths);
    void ShowFailure(const std::string& what);
    std::shared_ptr<BundleLoad> load_;
};
