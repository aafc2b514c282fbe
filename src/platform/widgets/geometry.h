// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Placing controls the way the window descriptions give them: one edge or size per call,
// alignment to the parent's client area and anchoring to the parent's edges.

class QWidget;

namespace Lumora {

// Each sets one edge or one size; the others stay as they are.
void SetLeft(QWidget *w, int left);
void SetTop(QWidget *w, int top);
void SetWidth(QWidget *w, int width);
void SetHeight(QWidget *w, int height);

// The top edge of a window on the screen, its frame included; the left edge stays. A window
// in the full-screen state has no frame, so its edge is its client area's. Qt takes any move
// of a full-screen window as leaving that state, so a window whose edge is there already
// is not moved.
void SetWindowTop(QWidget *window, int top);

// Top and Bottom take the parent's full width at that edge (keeping the child's height);
// Client fills what the Top and Bottom siblings leave. The child keeps doing so whenever
// the parent is resized or a sibling's alignment or visibility changes. None releases it.
enum class Align { None, Client, Top, Bottom };
void SetAlign(QWidget *child, Align align);
Align AlignOf(const QWidget *child);

// An anchored edge keeps its present distance to the same edge of the parent when the
// parent is resized; with both left and right (or top and bottom) anchored the child
// stretches. The distances are taken when this is called.
void SetAnchors(QWidget *child, bool left, bool top, bool right, bool bottom);

} // namespace Lumora
