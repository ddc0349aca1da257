// A sound, Ogg Vorbis after a first byte of 'o', else WAV, laid over the content.
#include "Fuzz.h"
#include "engine/audio/SoundClip.h"

FUZZ_SETUP { fuzz::OpenFolders({"Audios/FuzzOgg.ogg", "Audios/FuzzWave.wav"}); }

FUZZ_READER(bytes) {
    const bool isOgg = !bytes.empty() && bytes[0] == 'o';
    const char* const path = isOgg ? "Audios/FuzzOgg" : "Audios/FuzzWave";
    fuzz::Put(fuzz::Overlay() / (path + std::string(isOgg ? ".ogg" : ".wav")), isOgg ? bytes.substr(1) : bytes);
    engine::SoundClip::LoadResource(path);
}
