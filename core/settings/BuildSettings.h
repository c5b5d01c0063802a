#pragma once
// The build type of the running game; the developer panel shows only in debug builds.
#include <cstdint>

class BuildSettings {
public:
    enum class EBuildType : std::int32_t { Debug = 0, Release = 1 };

    EBuildType BuildType() const { return _buildType; }
    void SetBuildType(EBuildType buildType) { _buildType = buildType; }

private:
#ifdef NDEBUG
    EBuildType _buildType = EBuildType::Release;
#else
    EBuildType _buildType = EBuildType::Debug;
#endif
};
