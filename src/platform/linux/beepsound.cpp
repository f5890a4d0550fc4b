// The module numbrook_beep: the beep is the desktop's own event sound for a
// bell, played through libcanberra from the sound server's sample cache.
//
// libcanberra waits for the sound server's answer inside each call, and a
// server that stops answering keeps it waiting for as long as half a minute.
// So the drill never calls it: a thread of the module's own connects, caches
// and plays, and the drill only hands it the beeps to play.

#include "platform/beeper.h"

#include <canberra.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The sound theme's name for the bell, and the name the program's own beep is
// cached under where the theme has none.
constexpr char kThemeSound[] = "bell";
constexpr char kOwnSound[] = "numbrook-wrong-answer";
// Kept in the server's cache for as long as the connection lasts.
constexpr char kCacheControl[] = "permanent";

// A sound server that has kept a beep waiting this long does not answer: the
// beeps after it ring the bell rather than queue behind it, and its own
// failure, when it comes, is too late for a bell.
constexpr auto kNoAnswer = std::chrono::milliseconds(1000);

// The connection to the sound server and the beep in its sample cache. Used
// by the beeper's thread only.
class Sound {
public:
    explicit Sound(const numbrook::BeepSetup& setup)
        : m_setup(setup)
    {
    }
    ~Sound() { close(); }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Connects and puts the beep into the server's sample cache, so that the
    // first beep is as quick as the later ones.
    bool open()
    {
        if (m_context)
            return true;
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, m_setup.applicationName.c_str(),
                                CA_PROP_APPLICATION_ID, m_setup.applicationId.c_str(),
                                CA_PROP_APPLICATION_ICON_NAME, m_setup.iconName.c_str(), nullptr);
        if (ca_context_open(m_context) != CA_SUCCESS) {
            close();
            return false;
        }
        m_own = ca_context_cache(m_context, CA_PROP_EVENT_ID, kThemeSound, CA_PROP_CANBERRA_CACHE_CONTROL,
                                 kCacheControl, nullptr) == CA_ERROR_NOTFOUND;
        // A sound file the server cannot read shows again at every play,
        // which then fails and rings the bell.
        if (m_own)
            ca_context_cache(m_context, CA_PROP_EVENT_ID, kOwnSound, CA_PROP_MEDIA_FILENAME,
                             m_setup.ownSound.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, kCacheControl,
                             nullptr);
        return true;
    }

    // Plays from the cache. A server that ended and came back has lost its
    // cache; libcanberra then reads and caches the sound again itself.
    bool play()
    {
        if (!open())
            return false;
        const int result = m_own ? ca_context_play(m_context, 0, CA_PROP_EVENT_ID, kOwnSound,
                                                   CA_PROP_MEDIA_FILENAME, m_setup.ownSound.c_str(),
                                                   CA_PROP_CANBERRA_CACHE_CONTROL, kCacheControl, nullptr)
                                 : ca_context_play(m_context, 0, CA_PROP_EVENT_ID, kThemeSound,
                                                   CA_PROP_CANBERRA_CACHE_CONTROL, kCacheControl, nullptr);
        return result == CA_SUCCESS;
    }

private:
    void close()
    {
        if (m_context)
            ca_context_destroy(m_context);
        m_context = nullptr;
    }

    const numbrook::BeepSetup m_setup;
    ca_context* m_context = nullptr;
    bool m_own = false; // the theme has no bell
};

// What the beeper and its thread share. The thread may outlive the beeper: a
// server that does not answer keeps it inside libcanberra.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    int waiting = 0;  // beeps handed over and not yet played
    bool busy = true; // the thread is inside libcanberra, since busySince
    Clock::time_point busySince = Clock::now();
    bool stop = false;
    bool stopped = false;
    std::function<void()> failed; // cleared when the beeper goes
};

void serve(const std::shared_ptr<Shared>& shared, const numbrook::BeepSetup& setup)
{
    Sound sound(setup);
    sound.open(); // without a server now, tried again at each beep
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->busy = false;
        shared->changed.wait(lock, [&] { return shared->stop || shared->waiting > 0; });
        if (shared->stop)
            break;
        --shared->waiting;
        shared->busy = true;
        const Clock::time_point asked = shared->busySince = Clock::now();
        lock.unlock();
        const bool played = sound.play();
        lock.lock();
        if (!played && Clock::now() - asked < kNoAnswer && shared->failed)
            shared->failed();
    }
    shared->stopped = true;
    shared->changed.notify_all();
}

class CanberraBeeper final : public numbrook::Beeper {
public:
    explicit CanberraBeeper(const numbrook::BeepSetup& setup)
        : m_shared(std::make_shared<Shared>())
    {
        m_shared->failed = setup.failed;
        m_thread = std::thread([shared = m_shared, setup] { serve(shared, setup); });
    }

    ~CanberraBeeper() override
    {
        std::unique_lock lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->failed = nullptr;
        m_shared->changed.notify_all();
        // A thread held by a silent server is left to end with the process.
        const bool stopped = m_shared->changed.wait_for(lock, kNoAnswer, [&] { return m_shared->stopped; });
        lock.unlock();
        if (stopped)
            m_thread.join();
        else
            m_thread.detach();
    }

    bool play() override
    {
        const std::lock_guard lock(m_shared->mutex);
        if (m_shared->busy && Clock::now() - m_shared->busySince >= kNoAnswer) {
            m_shared->waiting = 0; // beeps this late would only confuse
            return false;
        }
        ++m_shared->waiting;
        m_shared->changed.notify_all();
        return true;
    }

private:
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

} // namespace

extern "C" __attribute__((visibility("default"))) numbrook::Beeper*
numbrook_make_beeper(const numbrook::BeepSetup& setup)
{
    return new CanberraBeeper(setup);
}
