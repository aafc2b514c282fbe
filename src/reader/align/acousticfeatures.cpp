// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/align/acousticfeatures.h"

#include "reader/align/fftwcalls.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace Lumora {

namespace {

// Turns a run of samples into one feature vector per frame, plus two tracks of speech-band levels
// in dB, so that frames of two sounds can be compared with distance(). The constructor works in
// passes: windowed spectra from a Transform give cepstra and frame levels, the levels give a
// speech threshold, the threshold steers the normalising of the cepstra, and only then are slopes
// and the activity value built. A second, shorter window gives the edge levels. withFeatures() and
// selected() build new objects from the finished arrays without going back to the samples.
constexpr int MelBands = 32;
constexpr int Cepstra = 12;
constexpr double LowHz = 100;
constexpr double HighHz = 7000;
constexpr double WindowSeconds = 0.025;
constexpr double EdgeWindowSeconds = 0.016;
constexpr double SpeechLowHz = 300;
constexpr double SpeechHighHz = 4000;
// The slopes are taken over this many frames either side.
constexpr int SlopeSpan = 2;
// Speech against quiet, as one more dimension: where the reference pauses the recording
// most likely pauses too, whatever fills its pauses (the room, music, a breath).
constexpr float ActivityWeight = 1.5f;
// Below this a band counts as empty: about -100 dB of full scale.
constexpr float Floor = 1e-10f;

// FFTW's planner keeps global state: plans are made one at a time.
std::mutex &plannerMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Takes no lock itself: whoever destroys a plan must hold plannerMutex(), as ~Transform does.
struct PlanDeleter
{
    void operator()(fftwf_plan_s *plan) const { fftw().fftwf_destroy_plan(plan); }
};

// Memory from fftwf_malloc must go back through fftwf_free, not free or delete.
struct FftwFree
{
    void operator()(void *p) const { fftw().fftwf_free(p); }
};

// A real transform of size n with its buffers.
class Transform
{
public:
    explicit Transform(int n)
        : m_fftw(fftw())
        , m_n(n)
        , m_in(static_cast<float *>(m_fftw.fftwf_malloc(sizeof(float) * size_t(n))))
        , m_out(static_cast<fftwf_complex *>(m_fftw.fftwf_malloc(sizeof(fftwf_complex) * size_t(n / 2 + 1))))
    {
        // Only planning needs the lock; run() executes without it, which FFTW allows from several
        // threads. FFTW_ESTIMATE picks a plan without timing trial transforms.
        const std::lock_guard lock(plannerMutex());
        m_plan.reset(m_fftw.fftwf_plan_dft_r2c_1d(n, m_in.get(), m_out.get(), FFTW_ESTIMATE));
    }
    ~Transform()
    {
        // The plan is dropped here by hand because the members are destroyed after this body, when
        // the lock is already released.
        const std::lock_guard lock(plannerMutex());
        m_plan.reset();
    }
    float *input() { return m_in.get(); }
    // The power of bin k after run().
    float power(int k) const
    {
        // A real transform of n samples has n / 2 + 1 distinct bins, so k runs from 0 to n / 2:
        // for 512 samples, 0 to 256.
        const fftwf_complex &c = m_out.get()[k];
        return c[0] * c[0] + c[1] * c[1];
    }
    int size() const { return m_n; }
    void run() { m_fftw.fftwf_execute(m_plan.get()); }

private:
    const FftwCalls &m_fftw;
    int m_n;
    std::unique_ptr<float, FftwFree> m_in;
    std::unique_ptr<fftwf_complex, FftwFree> m_out;
    std::unique_ptr<fftwf_plan_s, PlanDeleter> m_plan;
};

// 400 gives 512, 256 stays 256, and anything up to 1 gives 1.
int powerOfTwoAtLeast(int n)
{
    int p = 1;
    while (p < n)
        p *= 2;
    return p;
}

double hzToMel(double hz)
{
    return 2595.0 * std::log10(1.0 + hz / 700.0);
}

double melToHz(double mel)
{
    return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0);
}

// Needs n of at least 2, since it divides by n - 1. The weights run from 0.08 at both ends to
// about 1 in the middle.
std::vector<float> hamming(int n)
{
    std::vector<float> w(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        w[size_t(i)] = float(0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / (n - 1)));
    return w;
}

// The samples of frame f (window n, hop h) into the transform's input, centred on f * h,
// zero beyond the ends, windowed, the rest of the transform zero.
void loadFrame(Transform &t, const float *samples, size_t count, long long centre, int n, const std::vector<float> &w,
    bool preEmphasis)
{
    float *in = t.input();
    // The centre is a sample index chosen by the caller; the constructor passes the middle of each
    // hop. The window n must not exceed the transform's size.
    const long long first = centre - n / 2;
    float previous = 0;
    for (int i = 0; i < n; ++i) {
        const long long at = first + i;
        const float x = at >= 0 && size_t(at) < count ? samples[at] : 0.0f;
        // Pre-emphasis subtracts most of the preceding sample, which lifts the high frequencies.
        // The frame's first sample has no predecessor here and passes whole.
        in[i] = (preEmphasis ? x - 0.97f * previous : x) * w[size_t(i)];
        previous = x;
    }
    std::fill(in + n, in + t.size(), 0.0f);
}

} // namespace

AcousticFeatures::AcousticFeatures(const float *samples, size_t count, int sampleRate)
{
    const double rate = sampleRate;
    const double hop = rate * FrameSeconds;
    // Rounded up, so a last partial hop still gets a frame, filled out with zeros. No samples
    // means no frames, and the loops below then do nothing.
    m_frames = int(std::ceil(double(count) / hop));
    const int window = int(std::lround(rate * WindowSeconds));
    Transform transform(powerOfTwoAtLeast(window));
    const std::vector<float> w = hamming(window);
    const int bins = transform.size() / 2 + 1;
    const double binHz = rate / transform.size();
    // No filter may reach past half the sample rate: at 8000 Hz the top is 4000, at 16000 Hz it
    // stays 7000.
    const double high = std::min(HighHz, rate / 2);

    // Triangular mel filters over the bins.
    std::vector<std::vector<std::pair<int, float>>> filters(MelBands);
    const double melLow = hzToMel(LowHz);
    const double melHigh = hzToMel(high);
    // The edges are evenly spaced in mel, and each filter peaks where the next one starts, so
    // neighbours overlap by half.
    for (int b = 0; b < MelBands; ++b) {
        const double left = melToHz(melLow + (melHigh - melLow) * b / (MelBands + 1));
        const double centre = melToHz(melLow + (melHigh - melLow) * (b + 1) / (MelBands + 1));
        const double right = melToHz(melLow + (melHigh - melLow) * (b + 2) / (MelBands + 1));
        for (int k = 0; k < bins; ++k) {
            const double hz = k * binHz;
            double weight = 0;
            if (hz > left && hz <= centre)
                weight = (hz - left) / (centre - left);
            else if (hz > centre && hz < right)
                weight = (right - hz) / (right - centre);
            if (weight > 0)
                filters[size_t(b)].push_back({ k, float(weight) });
        }
    }
    // At 16000 Hz the window is 400 samples, the transform 512 and a bin 31.25 Hz wide, so the
    // speech band is bins 10 to 128.
    const int speechLow = int(std::ceil(SpeechLowHz / binHz));
    const int speechHigh = std::min(bins - 1, int(SpeechHighHz / binHz));
    std::vector<double> dct(size_t(Cepstra) * MelBands);
    // Starting at c + 1 leaves out the constant cosine, which would only carry the frame's overall
    // loudness.
    for (int c = 0; c < Cepstra; ++c)
        for (int b = 0; b < MelBands; ++b)
            dct[size_t(c) * MelBands + size_t(b)] = std::cos(std::numbers::pi * (c + 1) * (b + 0.5) / MelBands);

    std::vector<float> cepstra(size_t(m_frames) * Cepstra);
    m_frameLevels.resize(size_t(m_frames));
    std::vector<double> mel(MelBands);
    for (int f = 0; f < m_frames; ++f) {
        loadFrame(transform, samples, count, std::llround(f * hop + hop / 2), window, w, true);
        transform.run();
        for (int b = 0; b < MelBands; ++b) {
            double sum = 0;
            for (const auto &[k, weight] : filters[size_t(b)])
                sum += weight * transform.power(k);
            // The floor keeps the logarithm finite for silence and for a filter so narrow that no
            // bin falls inside it.
            mel[size_t(b)] = std::log(std::max(sum / window, double(Floor)));
        }
        for (int c = 0; c < Cepstra; ++c) {
            double sum = 0;
            for (int b = 0; b < MelBands; ++b)
                sum += dct[size_t(c) * MelBands + size_t(b)] * mel[size_t(b)];
            cepstra[size_t(f) * Cepstra + size_t(c)] = float(sum);
        }
        double band = 0;
        for (int k = speechLow; k <= speechHigh; ++k)
            band += transform.power(k);
        // This level is taken after pre-emphasis, while the edge levels below are not, so the two
        // tracks are not on the same scale.
        m_frameLevels[size_t(f)] = float(10 * std::log10(std::max(band / window / window, double(Floor))));
    }

    // Each coefficient to mean 0 and variance 1 over the sound's speech: the voice's and the
    // room's constant colouring is gone, what changes from sound to sound stays, however
    // long the pauses are and whatever fills them.
    const float threshold = speechThreshold(m_frameLevels);
    int spoken = 0;
    for (int f = 0; f < m_frames; ++f)
        spoken += m_frameLevels[size_t(f)] > threshold;
    // With fewer than 50 frames above the threshold the statistics are taken over all frames
    // instead.
    const bool speechOnly = spoken >= 50;
    for (int c = 0; c < Cepstra; ++c) {
        double sum = 0, squares = 0;
        int counted = 0;
        for (int f = 0; f < m_frames; ++f) {
            if (speechOnly && m_frameLevels[size_t(f)] <= threshold)
                continue;
            const double v = cepstra[size_t(f) * Cepstra + size_t(c)];
            sum += v;
            squares += v * v;
            ++counted;
        }
        const double mean = counted ? sum / counted : 0;
        // The lower bound keeps a coefficient that never changes from dividing by zero, and
        // absorbs a variance rounded below zero.
        const double sd = counted ? std::sqrt(std::max(squares / counted - mean * mean, 1e-9)) : 1;
        // The quiet frames are shifted and scaled too, though they may have had no part in the
        // mean and deviation.
        for (int f = 0; f < m_frames; ++f) {
            float &v = cepstra[size_t(f) * Cepstra + size_t(c)];
            v = float((v - mean) / sd);
        }
    }
    m_features.resize(size_t(m_frames) * Dimensions);
    double norm = 0;
    // With a span of 2 this is 2 * (1 + 4) = 10. A coefficient rising by 1 a frame sums to 1 * 2 +
    // 2 * 4 = 10, a slope of 1.
    for (int s = 1; s <= SlopeSpan; ++s)
        norm += 2.0 * s * s;
    for (int f = 0; f < m_frames; ++f) {
        float *out = m_features.data() + size_t(f) * Dimensions;
        for (int c = 0; c < Cepstra; ++c) {
            out[c] = cepstra[size_t(f) * Cepstra + size_t(c)];
            double slope = 0;
            for (int s = 1; s <= SlopeSpan; ++s) {
                // Past either end the nearest frame stands in, so slopes flatten there: the same
                // ramp gives 0.5 at the first frame.
                const int ahead = std::min(f + s, m_frames - 1);
                const int behind = std::max(f - s, 0);
                slope += s
                    * (cepstra[size_t(ahead) * Cepstra + size_t(c)] - cepstra[size_t(behind) * Cepstra + size_t(c)]);
            }
            out[Cepstra + c] = float(slope / norm);
        }
        // The last value written, at index 24, so Dimensions must be at least 25. A level 6 dB
        // over the threshold gives 0.75; 12 dB or more gives the full 1.5.
        out[2 * Cepstra] = ActivityWeight * std::clamp((m_frameLevels[size_t(f)] - threshold) / 12.0f, -1.0f, 1.0f);
    }

    // The speech band every EdgeSeconds, in a short window, for the edges of words.
    const double edgeHop = rate * EdgeSeconds;
    const int edgeWindow = int(std::lround(rate * EdgeWindowSeconds));
    Transform edge(powerOfTwoAtLeast(edgeWindow));
    const std::vector<float> ew = hamming(edgeWindow);
    const double edgeBinHz = rate / edge.size();
    const int edgeLow = int(std::ceil(SpeechLowHz / edgeBinHz));
    const int edgeHigh = std::min(edge.size() / 2, int(SpeechHighHz / edgeBinHz));
    const auto edges = size_t(std::ceil(double(count) / edgeHop));
    m_edgeLevels.resize(edges);
    for (size_t e = 0; e < edges; ++e) {
        loadFrame(edge, samples, count, std::llround(double(e) * edgeHop + edgeHop / 2), edgeWindow, ew, false);
        edge.run();
        double band = 0;
        for (int k = edgeLow; k <= edgeHigh; ++k)
            band += edge.power(k);
        m_edgeLevels[e] = float(10 * std::log10(std::max(band / edgeWindow / edgeWindow, double(Floor))));
    }
}

AcousticFeatures AcousticFeatures::withFeatures(std::vector<float> features) const
{
    AcousticFeatures other;
    other.m_frames = m_frames;
    other.m_features = std::move(features);
    // Keeps the array in step with the frame count: missing values become zero and surplus ones
    // are cut.
    other.m_features.resize(size_t(m_frames) * Dimensions);
    other.m_edgeLevels = m_edgeLevels;
    other.m_frameLevels = m_frameLevels;
    return other;
}

// The result follows the order of the given indices, repeats included. They are not checked and
// must lie within this object's frames. Edge levels are not carried over.
AcousticFeatures AcousticFeatures::selected(const std::vector<int> &frames) const
{
    AcousticFeatures other;
    other.m_frames = int(frames.size());
    other.m_features.reserve(frames.size() * Dimensions);
    other.m_frameLevels.reserve(frames.size());
    for (int f : frames) {
        other.m_features.insert(other.m_features.end(), frame(f), frame(f) + Dimensions);
        other.m_frameLevels.push_back(m_frameLevels[size_t(f)]);
    }
    return other;
}

float AcousticFeatures::speechThreshold(const std::vector<float> &levels)
{
    if (levels.empty())
        return 0;
    auto percentile = [&levels](double p) {
        // A copy, because nth_element reorders what it works on and the levels must stay in time
        // order.
        std::vector<float> v = levels;
        const auto k = size_t(p * double(v.size() - 1));
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
        return v[k];
    };
    const float quiet = percentile(0.10);
    const float loud = percentile(0.95);
    // Levels of -60 quiet and -20 loud give -60 + 0.3 * 40 = -48. With little contrast the 6 dB
    // minimum applies, so in a perfectly even sound no frame counts as speech.
    return quiet + std::max(6.0f, 0.3f * (loud - quiet));
}

// The Euclidean distance over all dimensions; neither index is checked here.
float AcousticFeatures::distance(const AcousticFeatures &a, int i, const AcousticFeatures &b, int j)
{
    const float *x = a.frame(i);
    const float *y = b.frame(j);
    float sum = 0;
    for (int d = 0; d < Dimensions; ++d) {
        const float diff = x[d] - y[d];
        sum += diff * diff;
    }
    return std::sqrt(sum);
}

} // namespace Lumora
