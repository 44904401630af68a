/*
 * Forwards each sound call to the engine's audio object and adds a few small rules on top. No
 * playback state is kept here, so whether music is paused is asked of the engine at the moment of
 * the call.
 */
#include "lib/ZDSound.h"

#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/platform/Files.h"

namespace Zandrel::Util {

ZDSound* ZDSound::mInstance = nullptr;

ZDSound* ZDSound::getInstance() {
    if (!mInstance) mInstance = new ZDSound();
    return mInstance;
}

void ZDSound::setBGMVolume(float volume) {
    eng::Audio::instance().setMusicVolume(volume);
}

void ZDSound::setEffectsVolume(float volume) {
    eng::Audio::instance().setEffectsVolume(volume);
}

void ZDSound::playBackgroundMusic(const std::string& file, bool loop) {
    eng::Audio::instance().playMusic(file, loop);
}

void ZDSound::stopBackgroundMusic() {
    eng::Audio::instance().stopMusic();
}

void ZDSound::pauseBackgroundMusic() {
    eng::Audio::instance().pauseMusic();
}

void ZDSound::resumeBackgroundMusic() {
    eng::Audio& audio = eng::Audio::instance();
    if (audio.isMusicPaused()) audio.resumeMusic();
}

unsigned int ZDSound::playEffect(const std::string& file, bool loop) {
    const int id = eng::Audio::instance().playEffect(file, loop);
    // The engine's id is signed; zero and negative results become 0, so a result of -1 does not
    // turn into 4294967295.
    return id > 0 ? static_cast<unsigned int>(id) : 0u;
}

void ZDSound::stopEffect(unsigned int id) {
    // 0 is what playEffect returns when nothing plays, so its result can be passed here unchecked.
    if (id == 0) return;
    eng::Audio::instance().stopEffect(static_cast<int>(id));
}

void ZDSound::stopAllEffects() {
    eng::Audio::instance().stopAllEffects();
}

void ZDSound::preloadEffect(const std::string& file) {
    eng::Audio::instance().preloadEffect(file);
}

void ZDSound::preloadBackgroundMusic(const std::string& file) {
    if (!eng::Files::instance().exists(file)) {
        eng::report("music file not found: %s", file.c_str());
    }
}

}  // namespace Zandrel::Util
