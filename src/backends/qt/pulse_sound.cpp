// SPDX-License-Identifier: MIT
#include "backends/qt/pulse_sound.h"

#ifdef HORALIX_HAVE_CANBERRA
#include <canberra.h>
#endif
#include <dlfcn.h>
#include <fcntl.h>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <vector>

namespace qtbackend {

namespace {

constexpr sf_count_t kFramesPerWrite = 2048;

// The sound libraries are loaded when the first sound plays, not with the program: most runs
// play none, and libsndfile alone brings seven codecs with it. Once loaded they stay, as a
// sound server's thread may still run in them.
struct SoundLibraries {
  decltype(&pa_simple_new) simpleNew = nullptr;
  decltype(&pa_simple_write) simpleWrite = nullptr;
  decltype(&pa_simple_drain) simpleDrain = nullptr;
  decltype(&pa_simple_free) simpleFree = nullptr;
  decltype(&sf_open_fd) openFd = nullptr;
  decltype(&sf_open_virtual) openVirtual = nullptr;
  decltype(&sf_readf_short) readShorts = nullptr;
  decltype(&sf_close) close = nullptr;
#ifdef HORALIX_HAVE_CANBERRA
  decltype(&ca_context_create) contextCreate = nullptr;
  decltype(&ca_context_play_full) playFull = nullptr;
  decltype(&ca_proplist_create) proplistCreate = nullptr;
  decltype(&ca_proplist_sets) proplistSets = nullptr;
  decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
#endif
  // Both the sound server's client and the file reader are there.
  bool pcm() const {
    return simpleNew && simpleWrite && simpleDrain && simpleFree && openFd && openVirtual &&
           readShorts && close;
  }
#ifdef HORALIX_HAVE_CANBERRA
  bool theme() const {
    return contextCreate && playFull && proplistCreate && proplistSets && proplistDestroy;
  }
#endif
};

// Every named function of the library, or none where the library or one of them is missing.
template <class... Function>
void Resolve(const char* library, std::pair<Function*, const char*>... functions) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return;
  const bool all =
      ((*functions.first = reinterpret_cast<Function>(dlsym(handle, functions.second))) && ...);
  if (!all) ((*functions.first = nullptr), ...);
}

const SoundLibraries& Libraries() {
  static const SoundLibraries libraries = [] {
    SoundLibraries l;
    Resolve("libpulse-simple.so.0", std::pair{&l.simpleNew, "pa_simple_new"},
            std::pair{&l.simpleWrite, "pa_simple_write"},
            std::pair{&l.simpleDrain, "pa_simple_drain"},
            std::pair{&l.simpleFree, "pa_simple_free"});
    Resolve("libsndfile.so.1", std::pair{&l.openFd, "sf_open_fd"},
            std::pair{&l.openVirtual, "sf_open_virtual"},
            std::pair{&l.readShorts, "sf_readf_short"}, std::pair{&l.close, "sf_close"});
#ifdef HORALIX_HAVE_CANBERRA
    Resolve("libcanberra.so.0", std::pair{&l.contextCreate, "ca_context_create"},
            std::pair{&l.playFull, "ca_context_play_full"},
            std::pair{&l.proplistCreate, "ca_proplist_create"},
            std::pair{&l.proplistSets, "ca_proplist_sets"},
            std::pair{&l.proplistDestroy, "ca_proplist_destroy"});
#endif
    return l;
  }();
  return libraries;
}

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
bool PlayToEnd(const SoundLibraries& l, SNDFILE* sound, const SF_INFO& info) {
  if (!sound || info.channels < 1 || info.channels > static_cast<int>(PA_CHANNELS_MAX) ||
      info.samplerate < 1) {
    return false;
  }
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_S16LE;
  spec.rate = static_cast<std::uint32_t>(info.samplerate);
  spec.channels = static_cast<std::uint8_t>(info.channels);
  int error = 0;
  pa_simple* stream = l.simpleNew(nullptr, "Horalix", PA_STREAM_PLAYBACK, nullptr, "Finish sound",
                                  &spec, nullptr, nullptr, &error);
  // No sound server: nothing to play on, and nothing to report.
  if (!stream) return true;
  std::vector<short> frames(static_cast<std::size_t>(kFramesPerWrite * info.channels));
  sf_count_t read = 0;
  while ((read = l.readShorts(sound, frames.data(), kFramesPerWrite)) > 0) {
    const auto bytes = static_cast<std::size_t>(read * info.channels) * sizeof(short);
    if (l.simpleWrite(stream, frames.data(), bytes, &error) < 0) break;
  }
  l.simpleDrain(stream, &error);
  l.simpleFree(stream);
  return true;
}

void PlayBuiltInBeep() {
  const SoundLibraries& l = Libraries();
  if (!l.pcm()) return;
  MemoryFile file{kBeepWave, static_cast<sf_count_t>(kBeepWaveSize)};
  SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
  SF_INFO info{};
  SNDFILE* sound = l.openVirtual(&io, SFM_READ, &info, &file);
  PlayToEnd(l, sound, info);
  if (sound) l.close(sound);
}

// The desktop's own "bell" from its sound theme, played to its end; false when the desktop
// has none to give.
#ifdef HORALIX_HAVE_CANBERRA
// One context for the life of the process. Destroying one unloads its sound-server driver
// while the server's thread that has just reported the end of the sound may still run in it.
ca_context* DesktopSoundContext() {
  static ca_context* const context = [] {
    const SoundLibraries& l = Libraries();
    ca_context* made = nullptr;
    return l.theme() && l.contextCreate(&made) == CA_SUCCESS ? made : nullptr;
  }();
  return context;
}
#endif

bool PlayDesktopBell() {
#ifdef HORALIX_HAVE_CANBERRA
  ca_context* context = DesktopSoundContext();
  if (context == nullptr) return false;
  const SoundLibraries& l = Libraries();
  struct Done {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    int result = CA_SUCCESS;
  } done;
  ca_proplist* props = nullptr;
  l.proplistCreate(&props);
  l.proplistSets(props, CA_PROP_EVENT_ID, "bell");
  l.proplistSets(props, CA_PROP_APPLICATION_NAME, "Horalix");
  const int started = l.playFull(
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
  l.proplistDestroy(props);
  return started == CA_SUCCESS && done.result == CA_SUCCESS;
#else
  return false;
#endif
}

// The sound file, opened for libsndfile; -1 for anything but a regular file. The open itself
// does not wait: a FIFO or a device named as the sound would hold the worker in open() or
// read() for as long as nobody writes to it, and the auto-exit waits for the worker.
int OpenSoundFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool PulseSound::canPlay() {
  const SoundLibraries& l = Libraries();
  if (!l.pcm()) return false;
  // A playback stream that the server accepts, closed again before a sample is written.
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_S16LE;
  spec.rate = 44100;
  spec.channels = 1;
  int error = 0;
  pa_simple* stream = l.simpleNew(nullptr, "Horalix", PA_STREAM_PLAYBACK, nullptr, "Sound check",
                                  &spec, nullptr, nullptr, &error);
  if (!stream) return false;
  l.simpleFree(stream);
  return true;
}

void PulseSound::playBeep() {
  const std::lock_guard<std::mutex> turn(playing_);
  PlayBuiltInBeep();
}

void PulseSound::playFile(const std::string& path) {
  const std::lock_guard<std::mutex> turn(playing_);
  const SoundLibraries& l = Libraries();
  SF_INFO info{};
  SNDFILE* sound = nullptr;
  if (l.pcm()) {
    const int fd = OpenSoundFile(path);
    if (fd >= 0) {
      // libsndfile closes the descriptor with the sound, or at once when it cannot read it.
      sound = l.openFd(fd, SFM_READ, &info, 1);
    }
  }
  const bool played = PlayToEnd(l, sound, info);
  if (sound) l.close(sound);
  if (!played && !PlayDesktopBell()) PlayBuiltInBeep();
}

}  // namespace qtbackend
