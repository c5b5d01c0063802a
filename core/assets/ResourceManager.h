#pragma once
// A cache of pictures by name, shared by the whole game. Nothing fills it yet: the pictures the game shows are named
// sprites of the look (UIIconRepository), so it stays empty.
#include <map>
#include <memory>
#include <string>

class ResourceManager final {
public:
    // Made on first use.
    static ResourceManager& Instance() {
        if (!instance) instance = std::make_unique<ResourceManager>();
        return *instance;
    }
    static void ResetStatics() { instance.reset(); }

    // Picture name -> sprite name.
    std::map<std::string, std::string, std::less<>> spriteList;
    bool isInited = false;

private:
    static inline std::unique_ptr<ResourceManager> instance;
};
