#pragma once

#include <future>
#include <map>
#include <string>
#include <vector>

struct SDL_Surface;

// The first scene's pictures, decoded on a worker thread while SDL starts
// and the window opens: the picture cache takes them instead of decoding
// them before the first frame.
class PicturesAhead {
public:
    // Decodes the pictures the first scene of assetsDir/scenes/build.txt
    // names, and those of the parts it includes.
    explicit PicturesAhead(const std::string& assetsDir);
    ~PicturesAhead();  // frees what was not taken
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

    // The decoded picture of this file, handed over once (the caller frees
    // it); null when it was not decoded ahead or could not be.
    SDL_Surface* Take(const std::string& file);
    // The sprite names a scene file's text sets ("sprite = ui/coin"), and
    // the parts it includes ("include parts/Loader"), in order.
    static void ReadScene(const std::string& text, std::vector<std::string>& sprites,
                          std::vector<std::string>& includes);

private:
    std::future<std::map<std::string, SDL_Surface*>> pending_;
    std::map<std::string, SDL_Surface*> ready_;
};
