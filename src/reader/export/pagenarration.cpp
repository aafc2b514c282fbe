// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/export/pagenarration.h"

#include "platform/core/error.h"
#include "platform/core/paths.h"
#include "platform/core/textfile.h"
#include "platform/media/audioformat.h"
#include "platform/media/sampledsound.h"
#include "reader/align/speechreference.h"
#include "reader/readaloud/voicelabels.h"

#include <QFileInfo>

#include <cmath>

namespace Lumora {

namespace {

using Clip = PageNarration::Clip;

// Below this the voice's samples are taken for the silence after its last word.
constexpr float SilenceLevel = 0.005f;
// What is kept of the silence after the last word, so its end is not cut off.
constexpr double TailSeconds = 0.15;

// Counts the words lying wholly inside the span and gives the index of the first of them. With
// words at 0–3 and 4–9, the span 0–5 counts only the first word. When no word fits, *first is left
// as it was, so the caller must set it beforehand.
int wordsIn(const QList<TextSpan> &words, TextSpan span, int *first)
{
    int count = 0;
    for (int i = 0; i < words.size(); ++i) {
        if (words[i].start >= span.start && words[i].end() <= span.end()) {
            if (count++ == 0)
                *first = i;
        }
    }
    return count;
}

// The end of a sentence is exclusive. A position in the gap between two sentences or past the last
// one gives -1, and fromRecording() skips a label that starts there.
int sentenceOf(const QList<TextSpan> &sentences, int position)
{
    for (int i = 0; i < sentences.size(); ++i)
        if (position >= sentences[i].start && position < sentences[i].end())
            return i;
    return -1;
}

PageNarration fromRecording(const ReadAloudText &text, const QString &recording, const QString &labels)
{
    PageNarration n;
    const std::shared_ptr<const SampledSound> sound
        = SampledSound::decode(ResolveOnDisk(recording), QFileInfo(recording).fileName());
    const std::vector<float> &stereo = sound->samples();
    n.sampleRate = Audio::SampleRate;
    n.samples.resize(stereo.size() / 2);
    // The samples come as left and right in turn; the mean of each pair makes one mono sample.
    // From here on a sample's index is its frame number, the unit in which the labels and the
    // clips count.
    for (size_t i = 0; i < n.samples.size(); ++i)
        n.samples[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    const qint64 frames = qint64(n.samples.size());

    // Without a label file this stays empty and takes the unmarked branch below, just as labels
    // that could not be matched to the text do.
    VoiceLabels matched;
    if (FileExists(labels))
        matched = MatchVoiceLabels(LoadLines(labels).join('\n'), text.text);
    if (!matched.problem.isEmpty() || matched.labels.isEmpty()) {
        // Unmarked, as the reader plays it: the page heard as a whole.
        n.source = PageNarration::Source::Recording;
        n.clips.append({ Clip::Target::Page, 0, 0, frames });
        return n;
    }
    const QList<TextSpan> words = text.words();
    const QList<TextSpan> sentences = text.sentences();
    // One label that holds two words, or no whole word, turns the entire page to sentence clips:
    // word and sentence clips are not mixed on a page.
    bool oneWordEach = true;
    for (const VoiceLabel &l : matched.labels) {
        int first = 0;
        oneWordEach = oneWordEach && wordsIn(words, l.span, &first) == 1;
    }
    n.source = oneWordEach ? PageNarration::Source::RecordingWords : PageNarration::Source::RecordingSentences;
    // The end of the last clip kept. Bounding each label from here on keeps the clips in order and
    // free of overlap: after a clip ending at 1000, a label 900–1500 becomes 1000–1500, and a
    // label 700–900 becomes empty and is dropped.
    qint64 heard = 0;
    for (const VoiceLabel &l : matched.labels) {
        const qint64 begin = qBound(heard, l.startFrame, frames);
        const qint64 end = qBound(begin, l.endFrame, frames);
        if (end <= begin)
            continue;
        Clip clip;
        clip.begin = begin;
        clip.end = end;
        int first = 0;
        if (oneWordEach) {
            wordsIn(words, l.span, &first);
            clip.index = first;
        } else {
            // A label of several words is heard as the sentence it begins in; labels within
            // one sentence make one clip.
            clip.target = Clip::Target::Sentence;
            clip.index = sentenceOf(sentences, l.span.start);
            // The label is passed over without moving heard, so its time stays open to the next
            // label.
            if (clip.index < 0)
                continue;
            // Labels 0–500 and 800–1200 in the same sentence give one clip 0–1200, the pause
            // between them included. Comparing with the last clip is enough because clips are only
            // added at the end.
            if (!n.clips.isEmpty() && n.clips.last().index == clip.index) {
                n.clips.last().end = end;
                heard = end;
                continue;
            }
        }
        n.clips.append(clip);
        heard = end;
    }
    return n;
}

// Speaks the page and turns the voice's word starts into one clip per word in three passes: fill
// the missing starts, spread the shared ones, then cut the clips. When the voice fails, the result
// has no source and no samples, only the note.
PageNarration fromVoice(const ReadAloudText &text, const SpeechReference &voice)
{
    PageNarration n;
    SpeechReference::Speech speech = voice.speak(text.text);
    if (!speech.error.isEmpty()) {
        n.note = speech.error;
        return n;
    }
    n.source = PageNarration::Source::Voice;
    n.sampleRate = speech.sampleRate;
    qint64 last = qint64(speech.samples.size());
    while (last > 0 && std::fabs(speech.samples[size_t(last - 1)]) < SilenceLevel)
        --last;
    // The kept tail cannot reach past the samples there are. At 22050 frames a second it is 3307
    // frames.
    last = qMin<qint64>(qint64(speech.samples.size()), last + qint64(TailSeconds * speech.sampleRate));
    speech.samples.resize(size_t(last));
    n.samples = std::move(speech.samples);

    // A word the voice gave no event for starts halfway between its neighbours' starts.
    std::vector<qint64> starts = speech.wordStarts;
    for (size_t i = 0; i < starts.size(); ++i) {
        if (starts[i] >= 0)
            continue;
        // Looks ahead to the next known start, so that a run of missing ones is spread evenly. Two
        // missing between 0 and 900 get 300 and then 300 + 600 / 2 = 600, since the start just
        // filled in serves as the left neighbour of the next.
        size_t next = i;
        while (next < starts.size() && starts[next] < 0)
            ++next;
        const qint64 before = i > 0 ? starts[i - 1] : 0;
        const qint64 after = next < starts.size() ? starts[next] : last;
        starts[i] = before + (after - before) / qint64(next - i + 1);
    }
    // Words that share a start (the parts of a number said as one) share its time evenly.
    for (size_t i = 0; i < starts.size();) {
        size_t next = i + 1;
        // The comparison also takes in a start that goes backwards, so the starts come out in
        // order. Three words at 100 before one at 400 share 300 frames and start at 100, 200 and
        // 300.
        while (next < starts.size() && starts[next] <= starts[i])
            ++next;
        const qint64 until = next < starts.size() ? starts[next] : last;
        const qint64 share = (until - starts[i]) / qint64(next - i);
        for (size_t k = i + 1; k < next; ++k)
            starts[k] = starts[i] + share * qint64(k - i);
        i = next;
    }
    for (size_t i = 0; i < starts.size(); ++i) {
        // The silence was cut off above, so a start may lie beyond the last sample and is bounded
        // to it. A word left without time gets no clip; the index still counts all words, so the
        // clips' indexes may have gaps.
        const qint64 begin = qBound<qint64>(0, starts[i], last);
        const qint64 end = i + 1 < starts.size() ? qBound(begin, starts[i + 1], last) : last;
        if (end > begin)
            n.clips.append({ Clip::Target::Word, int(i), begin, end });
    }
    return n;
}

} // namespace

// A recording wins over the voice whenever its file exists, even on a page without words. The
// labels count only beside a recording.
PageNarration NarratePage(
    const ReadAloudText &text, const QString &recording, const QString &labels, const SpeechReference *voice)
{
    if (FileExists(recording))
        return fromRecording(text, recording, labels);
    if (!voice || text.words().isEmpty())
        return {};
    return fromVoice(text, *voice);
}

QString SourceName(PageNarration::Source source)
{
    // There is no default case, so a compiler that warns of unhandled enumerators can point to a
    // Source added without a name here.
    switch (source) {
    case PageNarration::Source::RecordingWords:
        return QStringLiteral("recording (words)");
    case PageNarration::Source::RecordingSentences:
        return QStringLiteral("recording (sentences)");
    case PageNarration::Source::Recording:
        return QStringLiteral("recording (unmarked)");
    case PageNarration::Source::Voice:
        return QStringLiteral("voice");
    case PageNarration::Source::None:
        break;
    }
    return QStringLiteral("none");
}

} // namespace Lumora
