#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;

// Scene files are text under assets/scenes/ (NAME.scene), nested by two
// blanks of indentation:
//
//   object Canvas
//     rect anchorMin=0,0 anchorMax=1,1 size=0,0
//     + MenuManager
//       popupType = 0
//     object PlayButton inactive
//       + Image
//         sprite = button_play
//       + Button
//         onClick = Canvas MenuManager ShowMenu 2
//   template Tip
//     ...
//   object Level1
//     use LevelButton
//       set Button.onClick = Canvas MenuManager LoadLevel 1
//       set Stars/Star1 Image.sprite = star_full
//
// "include parts/NAME" splices the lines of assets/scenes/parts/NAME.scene at
// its own indentation (objects, components or fields alike), so that one scene
// can be assembled from parts owned by different subsystems.
// Lines starting with # are comments. "rect" takes anchorMin, anchorMax,
// pivot, pos (anchored position), size (size delta), z, scale, rotation.
// "use T" fills the object from template T (of this file, or "File:T");
// "set [path] Type.field = value" then overrides one field below it.
// Flags after an object's name: inactive, persistent (survives loads),
// offscreen (its pictures are meant to stand partly past the screen's edges),
// backdrop (its pictures are meant to have others drawn over them): a check
// of what the player can see leaves these be.
struct ComponentDesc {
    std::string type;
    std::vector<std::pair<std::string, std::string>> fields;  // in file order
    std::vector<int> fieldLines;
    std::string file;
    int line = 0;
};
struct ObjectDesc {
    std::string name;
    bool active = true;
    bool persistent = false;
    bool offScreen = false;
    bool backdrop = false;
    std::vector<std::pair<std::string, std::string>> rect;
    float alpha = 1;
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
    std::string useTemplate;
    struct Override {
        std::string path, type, field, value, file;
        int line = 0;
    };
    std::vector<Override> overrides;
    std::string file;
    int line = 0;
};
struct SceneDesc {
    std::string name;
    std::string file;
    std::vector<ObjectDesc> roots;
    std::map<std::string, ObjectDesc> templates;
};

// Parses scene text; on failure returns null and sets error to
// "FILE:LINE: reason".
std::shared_ptr<SceneDesc> ParseScene(const std::string& text, const std::string& file, std::string& error);
std::shared_ptr<SceneDesc> LoadSceneFile(const std::string& name, std::string& error);
// A scene name names a file inside the scenes folder: parts of letters,
// digits, '_', '-' and '.' joined by '/', none of them "." or "..".
bool IsSceneName(std::string_view name);

// The most objects one scene load (or one instantiated template) may build,
// templates included, and how deep objects may nest in a file: far past any
// scene of the game, well short of what would stall or exhaust the machine.
constexpr size_t kMaxObjectsPerLoad = 20000;
constexpr int kMaxObjectNesting = 64;

// How many objects building desc makes, templates expanded; counting stops a
// little past kMaxObjectsPerLoad.
size_t CountObjects(const SceneDesc& scene, const ObjectDesc& desc);

// Builds the objects of a description. Awake is not called here; errors name
// the file, the object path and the field. Refuses, before building anything,
// a description that would make more than kMaxObjectsPerLoad objects.
std::unique_ptr<GameObject> BuildObject(const SceneDesc& scene, const ObjectDesc& desc, std::string& error);
// Checks what the built objects bind by name: button operations and the
// operations animation events call.
bool ValidateScene(const SceneDesc& scene, const std::vector<GameObject*>& roots, std::string& error);
// Drops cached scene files (tests that write scene files).
void ForgetSceneFiles();
