// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the values kept between runs are stored under, each spelled once. The table of
// stored values (settings/storedvalues.h) gives each its kind, default and control; the book
// model and the parts that follow one value name it by these.

namespace Lumora::StoredNames {

inline constexpr char SavePage[] = "SavePage";
inline constexpr char PageNum[] = "PageNum";
inline constexpr char Music[] = "Music"; // on: no music at start
inline constexpr char SpeechRate[] = "SpeechRate";
inline constexpr char SentencePause[] = "SentencePause";
inline constexpr char TextSize[] = "TextSize";
inline constexpr char FamilyLock[] = "FamilyLock";

} // namespace Lumora::StoredNames
