// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/speech/utterance.h"

#include "platform/media/audioengine.h"

namespace Lumora {

// Carries one text's speech from the thread that makes it to its readers: begin() opens an engine
// stream, addWord() appends words as they are reached, and complete() ends the stream. m_mutex
// guards the device, words, result and pending notification, while m_cancelled is atomic and is
// also read without it. A device of 0 means no stream, before begin() or after cancel(), and
// engine calls are then skipped.
Utterance::Utterance(std::shared_ptr<AudioEngine> engine, QString text, int wordsPerMinute)
    : m_engine(std::move(engine))
    , m_text(std::move(text))
    , m_wordsPerMinute(wordsPerMinute)
{
}

Utterance::~Utterance()
{
    if (m_device)
        m_engine->remove(m_device);
}

quint64 Utterance::device() const
{
    std::lock_guard lock(m_mutex);
    return m_device;
}

std::vector<Utterance::Word> Utterance::words(size_t first) const
{
    std::lock_guard lock(m_mutex);
    // Keeps the begin iterator below from passing the end.
    if (first >= m_words.size())
        return {};
    return { m_words.begin() + qsizetype(first), m_words.end() };
}

bool Utterance::isComplete() const
{
    std::lock_guard lock(m_mutex);
    return m_complete;
}

QString Utterance::error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

void Utterance::notifyWhenPast(size_t words, std::function<void()> notify)
{
    std::lock_guard lock(m_mutex);
    if (m_cancelled)
        return;
    m_notifyPast = words;
    m_notify = std::move(notify);
    notifyIfDue();
}

void Utterance::notifyIfDue()
{
    // With m_notifyPast at 3, the third word is not enough: the fourth triggers the call, or
    // completion with fewer.
    if (!m_notify || (!m_complete && m_words.size() <= m_notifyPast))
        return;
    // Called under the lock, so that a cancel waits for a notification under way.
    const std::function<void()> notify = std::move(m_notify);
    // A moved-from std::function is left unspecified, so clearing it is what makes the call happen
    // once.
    m_notify = nullptr;
    // notify must not call back into a method that takes m_mutex, which is not recursive.
    notify();
}

void Utterance::cancel()
{
    quint64 device = 0;
    {
        std::lock_guard lock(m_mutex);
        m_cancelled = true;
        m_notify = nullptr;
        device = m_device;
        // Zeroed under the lock, so that neither a second cancel, complete() nor the destructor
        // uses the removed device.
        m_device = 0;
    }
    if (device)
        m_engine->remove(device);
    m_wait.stop();
}

bool Utterance::waitUntilPlayed(qint64 frame)
{
    const quint64 device = this->device();
    // Before begin() there is nothing to wait for, and the answer is true unless cancelled.
    if (!device)
        return !m_cancelled;
    return m_wait.untilPlayed(*m_engine, device, frame);
}

quint64 Utterance::begin(int sourceRate)
{
    // Under the lock, so that a cancel either sees the device or keeps it from being made.
    std::lock_guard lock(m_mutex);
    if (m_cancelled)
        return 0;
    m_device = m_engine->addStream(sourceRate);
    m_engine->play(m_device);
    return m_device;
}

void Utterance::addWord(const Word &word)
{
    std::lock_guard lock(m_mutex);
    m_words.push_back(word);
    notifyIfDue();
}

void Utterance::complete(const QString &error)
{
    std::lock_guard lock(m_mutex);
    m_complete = true;
    m_error = error;
    if (m_device)
        m_engine->endStream(m_device);
    // m_complete is already set, so a notification still short of its word count goes out here.
    notifyIfDue();
}

} // namespace Lumora
