// SPDX-License-Identifier: MIT
#include "backends/qt/pulse_sound.h"

#ifdef HORALIX_HAVE_CANBERRA
#include <canberra.h>
#endif
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qtbackend {

namespace {

constexpr sf_count_t kFramesPerWrite = 2048;

// Reads the beep from memory through libsndfile's virtual I/O.
struct MemoryFile {
  const unsigned char* data;
  sf_count_t size;
  sf_count_t at = 0;
};

sf_count_t MemoryLength(void* user) {
  return static_cast<MemoryFile*>(user)->size;
}

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  sf_count_t to = offset;
  if (whence == SEEK_CUR) to += file->at;
  if (whence == SEEK_END) to += file->size;
  if (to < 0 || to > file->size) return -1;
  file->at = to;
  return to;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
  auto* file = static_cast<MemoryFile*>(user);
  const sf_count_t n = std::min(count, file->size - file->at);
  std::memcpy(out, file->data + file->at, static_cast<std::size_t>(n));
  file->at += n;
  return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) {
  return 0;
}

sf_count_t MemoryTell(void* user) {
  return static_cast<MemoryFile*>(user)->at;
}

// Plays an open sound file to its end; false when nothing could be played.
bool PlayToEnd(SNDFILE* sound, const SF_INFO& info) {
  if (!sound || info.channels < 1 || info.channels > static_cast<int>(PA_CHANNELS_MAX) ||
      info.samplerate < 1) {
    return false;
  }
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_S16LE;
  spec.rate = static_cast<std::uint32_t>(info.samplerate);
  spec.channels = static_cast<std::uint8_t>(info.channels);
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, "Horalix", PA_STREAM_PLAYBACK, nullptr, "Finish sound",
                                    &spec, nullptr, nullptr, &error);
  // No sound server: nothing to play on, and nothing to report.
  if (!stream) return true;
  std::vector<short> frames(static_cast<std::size_t>(kFramesPerWrite * info.channels));
  sf_count_t read = 0;
  while ((read = sf_readf_short(sound, frames.data(), kFramesPerWrite)) > 0) {
    const auto bytes = static_cast<std::size_t>(read * info.channels) * sizeof(short);
    if (pa_simple_write(stream, frames.data(), bytes, &error) < 0) break;
  }
  pa_simple_drain(stream, &error);
  pa_simple_free(stream);
  return true;
}

void PlayBuiltInBeep() {
  MemoryFile file{kBeepWave, static_cast<sf_count_t>(kBeepWaveSize)};
  SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  SF_INFO info{};
  SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
  PlayToEnd(sound, info);
  if (sound) sf_close(sound);
}

// The desktop's own "bell" from its sound theme, played to its end; false when the desktop
// has none to give.
#ifdef HORALIX_HAVE_CANBERRA
// One context for the life of the process. Destroying one unloads its sound-server driver
// while the server's thread that has just reported the end of the sound may still run in it.
ca_context* DesktopSoundContext() {
  static ca_context* const context = [] {
    ca_context* made = nullptr;
    return ca_context_create(&made) == CA_SUCCESS ? made : nullptr;
  }();
  return context;
}
#endif

bool PlayDesktopBell() {
#ifdef HORALIX_HAVE_CANBERRA
  ca_context* context = DesktopSoundContext();
  if (context == nullptr) return false;
  struct Done {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    int result = CA_SUCCESS;
  } done;
  ca_proplist* props = nullptr;
  ca_proplist_create(&props);
  ca_proplist_sets(props, CA_PROP_EVENT_ID, "bell");
  ca_proplist_sets(props, CA_PROP_APPLICATION_NAME, "Horalix");
  const int started = ca_context_play_full(
      context, 1, props,
      [](ca_context*, std::uint32_t, int result, void* user) {
        auto* d = static_cast<Done*>(user);
        const std::lock_guard<std::mutex> lock(d->mutex);
        d->done = true;
        d->result = result;
        d->cv.notify_one();
      },
      &done);
  if (started == CA_SUCCESS) {
    std::unique_lock<std::mutex> lock(done.mutex);
    done.cv.wait(lock, [&] { return done.done; });
  }
  ca_proplist_destroy(props);
  return started == CA_SUCCESS && done.result == CA_SUCCESS;
#else
  return false;
#endif
}

}  // namespace

void PulseSound::playBeep() {
  const std::lock_guard<std::mutex> turn(playing_);
  PlayBuiltInBeep();
}

void PulseSound::playFile(const std::string& path) {
  const std::lock_guard<std::mutex> turn(playing_);
  SF_INFO info{};
  SNDFILE* sound = sf_open(path.c_str(), SFM_READ, &info);
  const bool played = PlayToEnd(sound, info);
  if (sound) sf_close(sound);
  if (!played && !PlayDesktopBell()) PlayBuiltInBeep();
}

}  // namespace qtbackend
