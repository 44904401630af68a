#pragma once

#include <string>

#include "eng/core/Ref.h"

namespace Zandrel::Util {

// The game's one sound facade: background music, effects and their volumes,
// over the engine's audio.
class ZDSound : public eng::Ref {
public:
    // The single instance, made on first use and kept for the whole run.
    static ZDSound* getInstance();

    void setBGMVolume(float volume);
    void setEffectsVolume(float volume);
    void playBackgroundMusic(const std::string& file, bool loop);
    // Stops the music; its data stays loaded.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    // Resumes only music that was paused; stopped music stays stopped.
    void resumeBackgroundMusic();
    // Plays at pitch 1, pan 0 and gain 1; the effect's id, 0 when the file is
    // missing.
    unsigned int playEffect(const std::string& file, bool loop);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    // Music is loaded by its first play; this only checks that the file is
    // there.
    void preloadBackgroundMusic(const std::string& file);

private:
    ZDSound() = default;
    ~ZDSound() override = default;

    static ZDSound* mInstance;
};

}  // namespace Zandrel::Util
