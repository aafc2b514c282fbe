// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "samework.h"

#include "reader/layout/screenlayout.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <dlfcn.h>
#include <vector>

namespace Lumora::Bench {

namespace {

// A picture stretched over its widget; enlarged as drawn, or drawn at its own size.
class PictureWidget : public QWidget
{
public:
    PictureWidget(QWidget *parent, QImage picture)
        : QWidget(parent)
        , m_picture(std::move(picture))
    {
        // Tells Qt not to clear the area before paintEvent, which holds because the picture is
        // stretched over the whole rect() and both callers convert it to RGB32, which has no
        // alpha.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_picture);
    }

private:
    QImage m_picture;
};

// The few FluidSynth calls the piece needs, looked up in the library at run time.
struct FluidSynth
{
    // Must stay the first member: members are initialised in declaration order, and every get()
    // below reads library. When dlopen fails, it is null and so are all the pointers.
    void *library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_LOCAL);
    template <typename F> F get(const char *name) const
    {
        return library ? reinterpret_cast<F>(dlsym(library, name)) : nullptr;
    }
    void *(*newSettings)() = get<void *(*)()>("new_fluid_settings");
    int (*setInt)(void *, const char *, int) = get<int (*)(void *, const char *, int)>("fluid_settings_setint");
    int (*setNum)(void *, const char *, double) = get<int (*)(void *, const char *, double)>("fluid_settings_setnum");
    void *(*newSynth)(void *) = get<void *(*)(void *)>("new_fluid_synth");
    int (*load)(void *, const char *, int) = get<int (*)(void *, const char *, int)>("fluid_synth_sfload");
    void *(*newPlayer)(void *) = get<void *(*)(void *)>("new_fluid_player");
    int (*add)(void *, const char *) = get<int (*)(void *, const char *)>("fluid_player_add");
    int (*start)(void *) = get<int (*)(void *)>("fluid_player_play");
    int (*write)(void *, int, void *, int, int, void *, int, int)
        = get<int (*)(void *, int, void *, int, int, void *, int, int)>("fluid_synth_write_float");
    void (*deletePlayer)(void *) = get<void (*)(void *)>("delete_fluid_player");
    void (*deleteSynth)(void *) = get<void (*)(void *)>("delete_fluid_synth");
    void (*deleteSettings)(void *) = get<void (*)(void *)>("delete_fluid_settings");

    // Has to be true before any pointer is called, since a single symbol the library lacks leaves
    // its pointer null.
    bool complete() const
    {
        return newSettings && setInt && setNum && newSynth && load && newPlayer && add && start && write && deletePlayer
            && deleteSynth && deleteSettings;
    }
    // The function pointers are dead after this, so play() declares its FluidSynth first and has
    // it destroyed last, after the delete calls.
    ~FluidSynth()
    {
        if (library)
            dlclose(library);
    }
};

} // namespace

SameWork::SameWork(
    QWidget &window, const QString &background, const QString &page, const QString &midi, const QString &soundFont)
{
    // The background at the file's size, enlarged as drawn over the maximised window (the
    // screen); the page read to its box, where the reader's layout of that screen puts it.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    auto *back = new PictureWidget(&window, QImage(background).convertToFormat(QImage::Format_RGB32));
    back->setGeometry(QRect(QPoint(0, 0), screen));
    // Goes beneath the children the window already has; the page picture is created later and so
    // stacks above them.
    back->lower();
    back->show();
    const QRect box = ScreenLayoutFor(screen).picture;
    // Scaled once here to exactly the box's size, so painting it needs no further stretch.
    auto *picture = new PictureWidget(&window,
        QImage(page)
            .scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32));
    picture->setGeometry(box);
    picture->show();
    // The timer is tied to the window, so this object must still exist when it fires. The paths
    // are captured by value because the constructor's references may be gone by then.
    QTimer::singleShot(0, &window,
        [this, midi, soundFont] { m_sound = std::thread([this, midi, soundFont] { play(midi, soundFont); }); });
}

SameWork::~SameWork()
{
    // Set before the join, or the loop in play() would never end. If the timer has not fired there
    // is no thread, hence the joinable() test.
    m_stop = true;
    if (m_sound.joinable())
        m_sound.join();
}

// Runs on m_sound; every FluidSynth object is created, used and deleted on this one thread.
void SameWork::play(const QString &midi, const QString &soundFont)
{
    const FluidSynth fluid;
    if (!fluid.complete())
        return;
    void *settings = fluid.newSettings();
    // As the reader sets its synthesizer up.
    fluid.setNum(settings, "synth.sample-rate", 44100);
    fluid.setInt(settings, "synth.polyphony", 128);
    // The synth's own locking can be off because no other thread calls it.
    fluid.setInt(settings, "synth.threadsafe-api", 0);
    fluid.setInt(settings, "synth.lock-memory", 0);
    fluid.setInt(settings, "synth.dynamic-sample-loading", 1);
    void *synth = fluid.newSynth(settings);
    void *player = nullptr;
    // A SoundFont that fails to load gives a negative id; playing is skipped, but the cleanup
    // below still runs.
    if (synth && fluid.load(synth, QFile::encodeName(soundFont).constData(), 1) >= 0) {
        player = fluid.newPlayer(synth);
        fluid.add(player, QFile::encodeName(midi).constData());
        fluid.start(player);
        // 1024 frames at a time, at the pace a sound card would take them.
        constexpr int Frames = 1024;
        std::vector<float> left(Frames);
        std::vector<float> right(Frames);
        auto due = std::chrono::steady_clock::now();
        while (!m_stop) {
            // Rendering is also what moves the player forward; each pass overwrites the samples of
            // the last.
            fluid.write(synth, Frames, left.data(), 0, 1, right.data(), 0, 1);
            // 1024 frames at 44100 Hz give 23219 microseconds. Adding to due rather than to the
            // current time keeps rendering time from slowing the pace, and a stop is noticed after
            // about one block.
            due += std::chrono::microseconds(1000000LL * Frames / 44100);
            std::this_thread::sleep_until(due);
        }
    }
    // Deleted in reverse order of creation, as the player uses the synth and the synth its
    // settings.
    if (player)
        fluid.deletePlayer(player);
    if (synth)
        fluid.deleteSynth(synth);
    fluid.deleteSettings(settings);
}

} // namespace Lumora::Bench
