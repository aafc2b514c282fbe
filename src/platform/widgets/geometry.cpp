// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/geometry.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace Lumora {

namespace {

// Places widgets one coordinate at a time and keeps aligned and anchored children in position as
// their parent changes size. SetAlign and SetAnchors store one rule per child in a keeper object,
// which the parent owns and which is found again by this name. The keeper filters events of the
// parent and of those children and runs relayout, which places anchored children first, then Top
// and Bottom, then Client. The single-edge setters report each new box to the keeper, so that
// later passes measure from it.
const char *const KeeperName = "lumora_geometry_keeper";

struct Rule
{
    // Becomes null when the child is destroyed; relayout drops such rules before it uses the
    // pointer.
    QPointer<QWidget> child;
    Align align = Align::None;
    bool anchored = false;
    bool left = true, top = true, right = false, bottom = false;
    // The child's box and the parent's size when the anchor distances were last taken,
    // and the box this keeper last gave the child (another box means it was moved since).
    QRect reference;
    QSize parentAtReference;
    QRect lastApplied;
};

// Lives as a child of the parent and keeps its aligned and anchored children in place.
// It works from stored distances rather than from resize deltas, because a hidden parent
// gets a single resize event (without the old size) when it is first shown.
class GeometryKeeper : public QObject
{
public:
    explicit GeometryKeeper(QWidget *parent)
        : QObject(parent)
        , m_parent(parent)
    {
        setObjectName(QLatin1String(KeeperName));
        parent->installEventFilter(this);
    }

    static GeometryKeeper *of(QWidget *parent, bool create)
    {
        // The cast rests on the name alone, so no other direct child of the parent may carry it.
        auto *keeper = static_cast<GeometryKeeper *>(
            parent->findChild<QObject *>(QLatin1String(KeeperName), Qt::FindDirectChildrenOnly));
        if (!keeper && create)
            keeper = new GeometryKeeper(parent);
        return keeper;
    }

    Rule &rule(QWidget *child)
    {
        for (Rule &r : m_rules) {
            if (r.child == child)
                return r;
        }
        Rule r;
        r.child = child;
        child->installEventFilter(this);
        m_rules.append(r);
        // The reference points into m_rules and holds only until another rule is added or removed.
        return m_rules.last();
    }

    const Rule *find(const QWidget *child) const
    {
        for (const Rule &r : m_rules) {
            if (r.child == child)
                return &r;
        }
        return nullptr;
    }

    void childMoved(QWidget *child)
    {
        for (Rule &r : m_rules) {
            if (r.child == child && r.anchored) {
                r.reference = child->geometry();
                r.parentAtReference = m_parent->size();
                r.lastApplied = r.reference;
            }
        }
    }

    void relayout()
    {
        if (m_busy)
            return;
        // setGeometry can raise events that lead back here; the flag turns such nested calls away
        // while the rules are being walked.
        m_busy = true;
        m_rules.removeIf([](const Rule &r) { return r.child.isNull(); });
        const QSize size = m_parent->size();
        for (Rule &r : m_rules) {
            if (!r.anchored)
                continue;
            // The child was moved without childMoved being told. Its present box becomes the new
            // reference, paired with the parent size of the previous pass, so the resize now being
            // handled still counts.
            if (r.child->geometry() != r.lastApplied) {
                r.reference = r.child->geometry();
                r.parentAtReference = m_lastParentSize.isValid() ? m_lastParentSize : size;
            }
            // Take a child at left 300, 80 wide, in a parent that grows from 400 to 500, so dw is
            // 100. Anchored right only, it moves to left 400; anchored left and right, it becomes
            // 180 wide. With neither, it stays where it was.
            const int dw = size.width() - r.parentAtReference.width();
            const int dh = size.height() - r.parentAtReference.height();
            QRect box = r.reference;
            if (r.left && r.right)
                box.setWidth(box.width() + dw);
            else if (r.right)
                box.moveLeft(box.left() + dw);
            if (r.top && r.bottom)
                box.setHeight(box.height() + dh);
            else if (r.bottom)
                box.moveTop(box.top() + dh);
            box.setWidth(qMax(0, box.width()));
            box.setHeight(qMax(0, box.height()));
            r.child->setGeometry(box);
            r.lastApplied = box;
        }
        QRect client = m_parent->contentsRect();
        // Rules are taken in the order they were added, and each child cuts its strip off client.
        // Two Top children 20 and 30 high land at 0 and 20 from the client's top.
        for (Rule &r : m_rules) {
            if (r.align != Align::Top && r.align != Align::Bottom)
                continue;
            // isHidden is true only for a child hidden in its own right, so children are still
            // placed while the parent itself is not showing.
            if (r.child->isHidden())
                continue;
            const int h = r.child->height();
            QRect box;
            if (r.align == Align::Top) {
                box = QRect(client.left(), client.top(), client.width(), h);
                client.setTop(client.top() + h);
            } else {
                // QRect's bottom() is top + height - 1, hence the + 1. In a client 100 high from
                // 0, a child 20 high gets top 80, and the remaining client ends at 79.
                box = QRect(client.left(), client.bottom() + 1 - h, client.width(), h);
                client.setBottom(client.bottom() - h);
            }
            applyAligned(r, box);
        }
        // Client children wait until every strip is cut, whatever their place in the list. The
        // area is not reduced between them, so several would share the same box.
        for (Rule &r : m_rules) {
            if (r.align == Align::Client && !r.child->isHidden())
                applyAligned(r, QRect(client.topLeft(), QSize(qMax(0, client.width()), qMax(0, client.height()))));
        }
        m_lastParentSize = size;
        m_busy = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_parent) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::LayoutRequest:
                relayout();
                break;
            default:
                break;
            }
        } else {
            switch (event->type()) {
            // Showing or hiding a child frees or claims its strip, so its siblings have to be
            // placed again.
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
                relayout();
                break;
            default:
                break;
            }
        }
        // The keeper only observes; returning false lets each event go on to its widget.
        return false;
    }

private:
    void applyAligned(Rule &r, const QRect &box)
    {
        r.child->setGeometry(box);
        if (r.anchored) {
            // Alignment wins over the anchors for the edges it sets; the anchor reference
            // follows so that the next resize starts from the aligned box.
            r.reference = box;
            r.parentAtReference = m_parent->size();
            r.lastApplied = box;
        }
    }

    QWidget *m_parent;
    QList<Rule> m_rules;
    QSize m_lastParentSize;
    bool m_busy = false;
};

void afterChildMoved(QWidget *w)
{
    if (QWidget *parent = w->parentWidget()) {
        if (GeometryKeeper *keeper = GeometryKeeper::of(parent, false))
            keeper->childMoved(w);
    }
    // The widget may itself be a parent with a keeper. While it is hidden Qt holds back its resize
    // event, so its children are placed from here.
    if (GeometryKeeper *keeper = GeometryKeeper::of(w, false))
        keeper->relayout();
}

} // namespace

void SetLeft(QWidget *w, int left)
{
    w->move(left, w->y());
    afterChildMoved(w);
}

void SetTop(QWidget *w, int top)
{
    w->move(w->x(), top);
    afterChildMoved(w);
}

void SetWidth(QWidget *w, int width)
{
    w->resize(qMax(0, width), w->height());
    afterChildMoved(w);
}

void SetHeight(QWidget *w, int height)
{
    w->resize(w->width(), qMax(0, height));
    afterChildMoved(w);
}

void SetWindowTop(QWidget *window, int top)
{
    // Qt keeps the frame margins a window had before it went full screen, so its frame top
    // would read above the screen's top.
    const bool fullScreen = window->windowState() & Qt::WindowFullScreen;
    const int edge = fullScreen ? window->geometry().top() : window->frameGeometry().top();
    if (edge != top)
        window->move(window->x(), top);
}

void SetAlign(QWidget *child, Align align)
{
    QWidget *parent = child->parentWidget();
    if (!parent)
        return;
    // None creates no keeper, since without one there is nothing to release. A released child
    // keeps the box it last had.
    GeometryKeeper *keeper = GeometryKeeper::of(parent, align != Align::None);
    if (!keeper)
        return;
    keeper->rule(child).align = align;
    keeper->relayout();
}

Align AlignOf(const QWidget *child)
{
    QWidget *parent = child->parentWidget();
    if (!parent)
        return Align::None;
    const GeometryKeeper *keeper = GeometryKeeper::of(parent, false);
    const Rule *r = keeper ? keeper->find(child) : nullptr;
    return r ? r->align : Align::None;
}

void SetAnchors(QWidget *child, bool left, bool top, bool right, bool bottom)
{
    QWidget *parent = child->parentWidget();
    if (!parent)
        return;
    GeometryKeeper *keeper = GeometryKeeper::of(parent, true);
    Rule &r = keeper->rule(child);
    // Left and top alone is how Qt places a child anyway, so relayout can pass over it.
    r.anchored = !(left && top && !right && !bottom);
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    r.reference = child->geometry();
    r.parentAtReference = parent->size();
    r.lastApplied = r.reference;
}

} // namespace Lumora
