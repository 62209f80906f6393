// The PC speaker through SDL audio: a square wave queued a little ahead of
// the sound device and topped up from polls and delays. The device is opened
// on the first tone; where none opens the speaker is silent.
#include <SDL.h>

#include <array>
#include <string>

#include "platform/pc.h"
#include "platform/window/square_wave.h"
#include "platform/window/window_pc.h"

namespace window {

namespace {

constexpr int kSampleRate = 22050;
constexpr Uint16 kDeviceSamples = 512;
constexpr std::int16_t kAmplitude = 4000;
// The queue is kept between these two lengths while a tone sounds.
constexpr std::uint32_t kLowWaterMs = 60;
constexpr std::uint32_t kHighWaterMs = 100;
constexpr std::size_t kChunkSamples = 256;

struct Speaker {
  bool tried = false;  // whether opening the device was tried
  SDL_AudioDeviceID device = 0;
  std::uint32_t sample_rate = kSampleRate;
  bool sounding = false;
  SquareWave wave;
};

Speaker& TheSpeaker() {
  static Speaker speaker;
  return speaker;
}

std::uint32_t QueueBytesFor(std::uint32_t ms) {
  return TheSpeaker().sample_rate * ms / 1000 * sizeof(std::int16_t);
}

void OpenDevice() {
  auto& speaker = TheSpeaker();
  speaker.tried = true;
  // Opening takes several milliseconds: what the program drew before its
  // first tone is shown first.
  PresentIfDue();
  QuietenSoundLibrary();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Warn(std::string("no sound: ") + SDL_GetError());
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceSamples;
  SDL_AudioSpec obtained{};
  speaker.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (speaker.device == 0) {
    Warn(std::string("no sound: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void QueueUntil(std::uint32_t target_bytes) {
  auto& speaker = TheSpeaker();
  std::array<std::int16_t, kChunkSamples> chunk{};
  while (SDL_GetQueuedAudioSize(speaker.device) < target_bytes) {
    FillSquareWave(speaker.wave, kAmplitude, chunk);
    if (SDL_QueueAudio(speaker.device, chunk.data(), sizeof(chunk)) != 0) return;
  }
}

}  // namespace

void TopUpSpeaker() {
  const auto& speaker = TheSpeaker();
  if (!speaker.sounding || speaker.device == 0) return;
  if (SDL_GetQueuedAudioSize(speaker.device) < QueueBytesFor(kLowWaterMs)) {
    QueueUntil(QueueBytesFor(kHighWaterMs));
  }
}

bool SpeakerSounding() {
  const auto& speaker = TheSpeaker();
  return speaker.sounding && speaker.device != 0;
}

void CloseSpeaker() {
  auto& speaker = TheSpeaker();
  if (speaker.device != 0) {
    SDL_CloseAudioDevice(speaker.device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  speaker = Speaker{};
}

}  // namespace window

namespace pc {

void SpeakerOn(std::uint32_t frequency_hz) {
  auto& speaker = window::TheSpeaker();
  if (!speaker.tried) window::OpenDevice();
  speaker.sounding = true;
  if (speaker.device == 0) return;
  speaker.wave = window::MakeSquareWave(frequency_hz, speaker.sample_rate);
  SDL_ClearQueuedAudio(speaker.device);
  window::QueueUntil(window::QueueBytesFor(window::kHighWaterMs));
  SDL_PauseAudioDevice(speaker.device, 0);
}

void SpeakerOff() {
  auto& speaker = window::TheSpeaker();
  speaker.sounding = false;
  if (speaker.device == 0) return;
  SDL_PauseAudioDevice(speaker.device, 1);
  SDL_ClearQueuedAudio(speaker.device);
}

}  // namespace pc
