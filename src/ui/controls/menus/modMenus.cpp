/*
 * Takes over the look of the menus of a registered window. SetOwnerDrawMenus creates a record with
 * a store, a style and an event filter, and HookMenu attaches the style and filter to each menu
 * and its submenus. When a hooked menu is about to show, PrepareMenuPopup reads and measures its
 * captions and saves the results in the store; the style then reads them back to size and paint
 * the items. The store works on one current item, so SetMenuID has to come before the getters and
 * setters that follow it. Menus and actions are identified by their addresses.
 */
#include "ui/controls/menus/modMenus.h"

#include "ui/controls/button/ButtonMath.h"
#include "ui/controls/button/lvButtons_H.h"
#include "ui/controls/menus/MenuMarkup.h"
#include "ui/controls/menus/clsMyMenu.h"
#include "ui/controls/menus/modDrawing.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QActionEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleOptionMenuItem>

#include <memory>

namespace menus {

namespace {

qint64 keyOf(const void *p) { return qint64(reinterpret_cast<quintptr>(p)); }

// One record per window, owned by the registry and deleted when the window is destroyed. The store
// belongs to the record, while style and filter are children of the window and must not be deleted
// here.
struct Registered {
    QPointer<QWidget> window;
    std::unique_ptr<clsMyMenu> store;
    QStyle *style = nullptr;
    QObject *filter = nullptr;
};

QHash<QWidget *, Registered *> &registry()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static QHash<QWidget *, Registered *> r;
    return r;
}

// Keys of the popups already measured in the current menu loop; null means that no loop is
// running.
std::unique_ptr<QSet<qint64>> gPreparedPopups;
int gOpenPopups = 0;
QHash<qint64, QImage> gSideBarPictures;
// Handles start at 1, so 0 is never given to a picture.
qint64 gNextPicture = 1;

// The caption as the menu holds it: the text, and a Tab and the shortcut's
// name when the item has a shortcut.
QString heldCaption(const QAction *a)
{
    QString t = a->text();
    // actionFor compares this string with the text in QMenu's style option, so it must be put
    // together the same way. "&Open" with Ctrl+O becomes "&Open", a Tab and "Ctrl+O"; a text that
    // already has a Tab is left as it is.
    if (!t.contains(QLatin1Char('\t')) && !a->shortcut().isEmpty())
        t += QLatin1Char('\t') + a->shortcut().toString(QKeySequence::NativeText);
    return t;
}

// Dynamic property on actions that PrepareMenuPopup itself turned into separators. It tells them
// from real separators and allows the change to be undone when the caption changes.
const char kOwnSeparator[] = "garnavoOwnerDrawnSeparator";

// Returns null for an unregistered window. ParentForm starts as the window's own key, which leads
// back to its own store; if it names another registered window, that window's store is used, and
// if it matches none, the own store again.
clsMyMenu *itemStore(QWidget *window)
{
    Registered *r = registry().value(window);
    if (!r)
        return nullptr;
    // The items live in the store of the window named by ParentForm.
    for (Registered *o : registry())
        if (o->window && keyOf(o->window.data()) == r->store->ParentForm)
            return o->store.get();
    return r->store.get();
}

QFont sideBarFont(const SideBarSpec &bar, int pointSize)
{
    // The style words are dropped from the family name because bold and italic are set from the
    // flags below.
    QString family = bar.fontFace;
    family.replace(QLatin1String(" Bold"), QString());
    family.replace(QLatin1String(" Italic"), QString());
    QFont f(family);
    const double dpi = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY()
                                                        : 96.0;
    // Converts points to pixels with the screen's resolution: 12 points at 96 dpi give 16 pixels.
    // The lower limit of 1 is needed because Qt rejects a pixel size of 0.
    f.setPixelSize(std::max(1, int(std::nearbyint(pointSize * dpi / 72.0))));
    f.setBold(bar.bold);
    f.setItalic(bar.italic);
    f.setUnderline(bar.underline);
    return f;
}

// Takes the picture from the kinds of widget known here; any other widget gives a null image.
// lvButtons_H is tested first, so such a button hands over its Picture() and not its icon.
QImage pictureOfWidget(QWidget *w)
{
    if (auto *b = qobject_cast<lvButtons_H *>(w))
        return b->Picture();
    if (auto *l = qobject_cast<QLabel *>(w)) {
        const QPixmap pm = l->pixmap();
        return pm.toImage();
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->icon().pixmap(b->iconSize()).toImage();
    return QImage();
}

SideBarPicture findSideBarPicture(QWidget *window, const SideBarSpec &bar)
{
    if (bar.kind == SideBarSpec::Picture) {
        // An unknown handle gives a null image.
        const QImage img = gSideBarPictures.value(bar.pictureHandle);
        return SideBarPicture{img, img.hasAlphaChannel()};
    }
    bool isMdi = false;
    if (FindFormByHwnd(window, &isMdi) < 0 && !registry().contains(window))
        return {};
    // With an active MDI child the control is looked up in that child alone, not in the main
    // window around it.
    QWidget *form = window;
    if (auto *mw = qobject_cast<QMainWindow *>(window)) {
        if (auto *area = qobject_cast<QMdiArea *>(mw->centralWidget()))
            if (QMdiSubWindow *sub = area->activeSubWindow())
                if (sub->widget())
                    form = sub->widget();
    }
    QStringList names;
    if (bar.controlIndex >= 0) {
        // Tries three spellings of an indexed control's name: for "pic" and index 2 these are
        // "pic(2)", "pic_2" and "pic2". The first widget found decides, even if it has no picture.
        names << QStringLiteral("%1(%2)").arg(bar.controlName).arg(bar.controlIndex)
              << QStringLiteral("%1_%2").arg(bar.controlName).arg(bar.controlIndex)
              << bar.controlName + QString::number(bar.controlIndex);
    } else {
        names << bar.controlName;
    }
    for (const QString &n : names) {
        if (QWidget *w = form->findChild<QWidget *>(n)) {
            const QImage img = pictureOfWidget(w);
            return SideBarPicture{img, img.hasAlphaChannel()};
        }
    }
    return {};
}

} // namespace

// ----- painting -------------------------------------------------------------

class OwnerDrawMenuStyle : public QProxyStyle {
public:
    explicit OwnerDrawMenuStyle(QWidget *window) : m_window(window) {}

    int pixelMetric(PixelMetric m, const QStyleOption *opt, const QWidget *w) const override
    {
        switch (m) {
        case PM_MenuHMargin:
        // Placeholder
        case PM_MenuVMargin:
            return 0;
        case PM_MenuPanelWidth:
            return 1;
        default:
            return QProxyStyle::pixelMetric(m, opt, w);
        }
    }

    // Gives each item the width of the whole panel and its own stored height. An item that the
    // store does not know, or a panel without a stored width, gets the base style's size.
    QSize sizeFromContents(ContentsType type, const QStyleOption *opt, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_MenuItem) {
            auto *menu = qobject_cast<const QMenu *>(widget);
            auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(opt);
            clsMyMenu *S = itemStore(m_window);
            if (menu && mi && S) {
                if (QAction *a = actionFor(menu, mi->text, mi->menuItemType == QStyleOptionMenuItem::Separator)) {
                    if (S->SetMenuID(keyOf(a), keyOf(menu), false, false)) {
                        bool ok = false;
                        const int w = S->PanelWidth(&ok);
                        const int h = S->ItemHeight();
                        if (ok)
                            return QSize(w, h);
                    }
                }
            }
        }
        return QProxyStyle::sizeFromContents(type, opt, size, widget);
    }

    void drawPrimitive(PrimitiveElement pe, const QStyleOption *opt, QPainter *p, const QWidget *w) const override
    {
        if (pe == PE_PanelMenu || pe == PE_FrameMenu) {
            // PE_FrameMenu draws just the outline, because filling here could cover items that are
            // already painted.
            if (pe == PE_PanelMenu)
                p->fillRect(opt->rect, MenuSysColour(4));
            p->setPen(MenuSysColour(16));
            p->setBrush(Qt::NoBrush);
            p->drawRect(opt->rect.adjusted(0, 0, -1, -1));
            return;
        }
        QProxyStyle::drawPrimitive(pe, opt, p, w);
    }

    void drawControl(ControlElement ce, const QStyleOption *opt, QPainter *p, const QWidget *widget) const override
    {
        if (ce == CE_MenuEmptyArea) {
            p->fillRect(opt->rect, MenuSysColour(4));
            return;
        }
        if (ce == CE_MenuItem) {
            auto *menu = qobject_cast<const QMenu *>(widget);
            auto *mi = qstyleoption_cast<const QStyleOptionMenuItem *>(opt);
            // paintItem returns false before it has drawn anything, so the base style can still
            // paint the item.
            if (menu && mi && paintItem(menu, mi, p))
                return;
        }
        QProxyStyle::drawControl(ce, opt, p, widget);
    }

private:
    // Finds an action by its caption, since the style option does not carry the action itself.
    // Hidden actions are skipped, and of two equal captions the first one wins.
    static QAction *actionFor(const QMenu *menu, const QString &text, bool separator)
    {
        for (QAction *a : menu->actions()) {
            if (!a->isVisible())
                continue;
            if (heldCaption(a) == text && a->isSeparator() == separator)
                return a;
        }
        return nullptr;
    }

    bool paintItem(const QMenu *menu, const QStyleOptionMenuItem *mi, QPainter *p) const;

    QWidget *m_window;
};

bool OwnerDrawMenuStyle::paintItem(const QMenu *menu, const QStyleOptionMenuItem *mi, QPainter *p) const
{
    clsMyMenu *S = itemStore(m_window);
    if (!S)
        return false;
    QAction *action = nullptr;
    // The position tells items with equal captions apart, so it is tried first. A rectangle of
    // height 0 has no point of its own and could hit a neighbour, so there the caption has to
    // decide.
    if (mi->rect.height() > 0)
        action = const_cast<QMenu *>(menu)->actionAt(mi->rect.center());
    if (!action)
        action = actionFor(menu, mi->text, mi->menuItemType == QStyleOptionMenuItem::Separator);
    if (!action || !S->SetMenuID(keyOf(action), keyOf(menu), false, false))
        return false;

    // Panel origin: the left of the items and the top of the first one.
    int panelTop = mi->rect.top();
    for (QAction *a : menu->actions()) {
        if (!a->isVisible())
            continue;
        panelTop = menu->actionGeometry(a).top();
        break;
    }
    p->save();
    // Moves the origin to the panel's top left corner. The side bar can then be drawn in panel
    // coordinates, while `top` and `bottom` give the item's place within the panel. From here on
    // every exit must restore the painter and clear the drawing surface.
    p->translate(mi->rect.left(), panelTop);
    SetDrawDC(p);
    const int left = 0, top = mi->rect.top() - panelTop, right = mi->rect.width(), bottom = top + mi->rect.height();

    const int status = S->Status();
    const bool sideBarItem = status & StatusSideBar;
    const bool separator = (status & StatusSeparator) && !sideBarItem;
    const bool disabled = !(mi->state & QStyle::State_Enabled);
    const bool selected = (mi->state & QStyle::State_Selected) && !disabled;
    const bool checked = mi->checkType != QStyleOptionMenuItem::NotCheckable && mi->checked;
    const int iconIndex = S->Icon();
    const bool hasIcon = S->ImageViewer() > 0 && iconIndex > 0;

    QString sideText;
    const PanelLayout L = S->GetPanelInformation(&sideText);
    // As read here, L[1] is the panel height, L[3] the icon column and L[4] the side-bar width.
    // With icons (23) and a bar of 20 pixels, iconCell is 28, contentLeft 23 and textLeft 51.
    const int iconCell = L[3] + (L[3] != 0 ? 5 : 0);
    const int contentLeft = L[4] + (L[4] != 0 ? 3 : 0);
    const int textLeft = iconCell + contentLeft;

    // The side bar, of which each item shows its own slice.
    if (L[10] != 0 && L[4] > 0) {
        // The whole bar is drawn again for each item. QMenu clips painting to the item's
        // rectangle, so the slices join without a seam as long as all of them start from the panel
        // origin.
        p->fillRect(QRect(0, 0, L[4], L[1]), lvb::ToQColor(L[6]));
        const int a = LoWord(L[5]), b = HiWord(L[5]);
        if (L[9] & kSideBarPicture) {
            const QImage img = S->SideBarPictureImage(L[10]);
            // For a picture L[5] packs its position and L[7] its drawn size; for text L[7] is the
            // text colour instead.
            p->drawImage(QRect(a, b, LoWord(L[7]), HiWord(L[7])), img);
        } else {
            if (L[9] & kSideBarGradient)
                DrawSideBarGradient(L[6], MRect{0, 0, L[4], L[1]});
            p->setFont(S->SideBarFont(L[10]));
            p->setPen(lvb::ToQColor(L[7]));
            p->save();
            // Here a is the text's height and b its length, and after the turn the text runs
            // upwards. With a bar 20 wide and 100 high, a 14 and b 60, it starts at (3, 80) and
            // ends at row 20, which leaves 20 pixels at both ends.
            p->translate((L[4] - a) / 2, b + (L[1] - b) / 2);
            p->rotate(-90);
            p->drawText(QRect(0, 0, b + 4, a + 4), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, sideText);
            p->restore();
        }
    }
    // The side-bar item has no content of its own, so painting ends after the bar.
    if (sideBarItem) {
        p->restore();
        SetDrawDC(nullptr);
        return true;
    }

    SelectMenuFont(true, 0);
    const QColor itemColour = (selected && !separator) ? MenuSysColour(13) : MenuSysColour(4);
    QColor textColour = (selected && !separator) ? MenuSysColour(14) : MenuSysColour(7);
    if (disabled)
        textColour = MenuSysColour(14);
    SetMenuBrush(itemColour);
    SetMenuPen(itemColour);
    const QString caption = S->Caption();
    MRect R{left, top, right, bottom};

    if (!separator) {
        DrawMenuRect(left + contentLeft, top, right, bottom);
        const int x0 = hasIcon ? textLeft - 2 : contentLeft;
        DrawMenuRect(left + x0, top, right, bottom);
        QString captionPart = caption, shortcutPart;
        const int hk = S->HotKeyPos();
        if (hk != 0) {
            // HotKeyPos counts from 1, and 0 means no shortcut. For "Open", a Tab and "Ctrl+O"
            // with position 5, the shortcut part begins at the Tab and is trimmed to "Ctrl+O" for
            // drawing.
            shortcutPart = caption.mid(hk - 1);
            const int at = int(caption.indexOf(shortcutPart));
            captionPart = caption.left(at + 1);
        }
        DrawMenuText(left + textLeft, top + 3, R, captionPart, shortcutPart.trimmed(), S->HotKeyEdge(), textColour,
                     false, 0);
        if (disabled) {
            // Disabled text is drawn twice, the second copy one pixel up and to the left, which
            // gives the embossed look. It gets its own rectangle so that R keeps the top that
            // DrawCheckMark uses below.
            MRect R2{left - 1, top - 1, right - 1, bottom - 1};
            DrawMenuText(left + textLeft - 1, top + 2, R2, captionPart, shortcutPart.trimmed(), S->HotKeyEdge(),
                         MenuSysColour(17), false, 0);
        }
        if (checked) {
            SetMenuBrush(disabled ? MenuSysColour(4) : MenuSysColour(22));
            // textLeft - 5 is contentLeft plus the icon column, so the box fills that column.
            DrawMenuRect(contentLeft, top, textLeft - 5, bottom - 1);
            DrawBevel(contentLeft - 2, top, textLeft - 3, bottom - 2, true, true);
            // An item with an icon shows its checked state by the sunken box alone; the tick would
            // lie under the icon.
            if (!hasIcon) {
                DrawCheckMark(R, disabled ? MenuSysColour(14) : MenuSysColour(7), contentLeft);
                if (disabled)
                    DrawCheckMark(R, MenuSysColour(17), contentLeft);
            }
        }
        if (hasIcon) {
            const std::array<qint32, 3> data = S->GetIconData(iconIndex);
            const QImage img = S->IconImage(data[0]);
            // Centres the 16-pixel icon: in an item 22 pixels high it starts 3 pixels below the
            // top. Across the 23-pixel column it leaves 4 pixels on the left and 3 on the right.
            const int y = top + (bottom - top - 16) / 2;
            DrawMenuIcon(img, data[1] >= 2, MRect{contentLeft + 4, y, contentLeft + 20, y + 16}, disabled, data[2], 0,
                         0, 16, 16);
            SetMenuBrush(itemColour);
            // An unselected item draws this bevel in the menu colour. A checked item is left out
            // because the raised edge would paint over its sunken one.
            if (!disabled && !checked)
                DrawBevel(contentLeft, top, textLeft - 5, bottom - 1, selected, false);
        }
        if (mi->menuItemType == QStyleOptionMenuItem::SubMenu) {
            // The system adds the submenu arrow after an owner-drawn item; without it a
            // cascading item looks like a command.
            const int cy = top + (bottom - top) / 2;
            const int ax = right - 12;
            const QPointF tri[3] = {QPointF(ax, cy - 4), QPointF(ax + 4, cy), QPointF(ax, cy + 4)};
            p->save();
            p->setRenderHint(QPainter::Antialiasing, true);
            p->setPen(Qt::NoPen);
            p->setBrush(textColour);
            p->drawPolygon(tri, 3);
            p->restore();
        }
    } else if (!caption.isEmpty()) {
        SelectMenuFont(true, 1);
        MRect H{left, top, right, bottom};
        // DrawMenuText writes the title's final left and right edges into H, and the two lines
        // below end there. The shortcut must stay empty, as it would move H.left.
        DrawMenuText(left, top + 3, H, caption, QString(), 0, MenuSysColour(13), true, contentLeft);
        if (!checked) {
            const int y = top + (bottom - top) / 2;
            DrawBevel(contentLeft + 4, y, H.left - 4, y + 1, true, false);
            DrawBevel(H.right + 4, y, right - 4, y + 1, true, false);
        }
    } else if (!checked) {
        // A plain separator is 5 pixels high, so the bevel lies on the third and fourth rows and
        // looks like an engraved line.
        DrawBevel(left + contentLeft, top + 2, right - 4 + contentLeft, bottom - 2, true, false);
    }
    // Has to come before SetDrawDC(nullptr), as SelectMenuFont does nothing without a surface.
    SelectMenuFont(false);
    p->restore();
    SetDrawDC(nullptr);
    return true;
}

// ----- registration and preparation -----------------------------------------

namespace {

// Catches submenus that are attached to the menu bar or to a hooked menu later on. Repeated events
// do no harm, because HookMenu ignores a menu that already has an owner. The event itself is
// passed on.
class MenuHookFilter : public QObject {
public:
    explicit MenuHookFilter(QWidget *window) : QObject(window), m_window(window) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionChanged) {
            auto *ae = static_cast<QActionEvent *>(e);
            if (ae->action() && ae->action()->menu())
                HookMenu(m_window, ae->action()->menu());
        }
        return QObject::eventFilter(o, e);
    }

private:
    QWidget *m_window;
};

} // namespace

// Starts with an empty set, so popups measured in an earlier loop are measured again.
void EnterMenuLoop() { gPreparedPopups = std::make_unique<QSet<qint64>>(); }
void ExitMenuLoop() { gPreparedPopups.reset(); }
bool InMenuLoop() { return gPreparedPopups != nullptr; }

qint64 RegisterSideBarPicture(const QImage &image)
{
    const qint64 h = gNextPicture++;
    gSideBarPictures.insert(h, image);
    return h;
}

clsMyMenu *MenuStore(QWidget *window)
{
    Registered *r = registry().value(window);
    return r ? r->store.get() : nullptr;
}

// PrepareMenuPopup asks the same store for this mark and then leaves the menu alone.
void RecordMdiChildSystemMenu(QWidget *window, QMenu *menu)
{
    if (clsMyMenu *s = MenuStore(window))
        s->GetSetMDIchildSysMenu(keyOf(menu), true);
}

void SetOwnerDrawMenus(QWidget *window, const QList<QImage> &images)
{
    // A second call for the same window changes nothing, so its images are ignored.
    if (!window || registry().contains(window))
        return;
    auto *r = new Registered;
    r->window = window;
    r->store = std::make_unique<clsMyMenu>();
    r->store->SetImageViewer(images);
    r->store->ParentForm = keyOf(window);
    r->style = new OwnerDrawMenuStyle(window);
    r->style->setParent(window);
    r->filter = new MenuHookFilter(window);
    // The record must be in the registry before the first HookMenu call, which looks it up and
    // otherwise returns without doing anything.
    registry().insert(window, r);
    // The pointer serves just as a key here and is not dereferenced, since the window is already
    // being destroyed.
    QObject::connect(window, &QObject::destroyed, [window] { delete registry().take(window); });
    QMenuBar *bar = nullptr;
    if (auto *mw = qobject_cast<QMainWindow *>(window))
        bar = mw->menuBar();
    else
        bar = window->findChild<QMenuBar *>();
    if (bar) {
        r->store->MainMenuID = keyOf(bar);
        bar->installEventFilter(r->filter);
        for (QAction *a : bar->actions())
            if (a->menu())
                HookMenu(window, a->menu());
    }
    // Menus the window holds elsewhere (context menus); the system menus of
    // MDI child windows stay drawn by the platform.
    for (QMenu *m : window->findChildren<QMenu *>())
        if (m->property("garnavoMenuOwner").isNull() && !qobject_cast<QMdiSubWindow *>(m->parent()))
            HookMenu(window, m);
}

void HookMenu(QWidget *window, QMenu *menu)
{
    Registered *r = registry().value(window);
    if (!r || !menu || !menu->property("garnavoMenuOwner").isNull())
        return;
    // Set before the submenus are visited, so a menu that can be reached twice is hooked once. The
    // first window to hook a menu stays its owner.
    menu->setProperty("garnavoMenuOwner", QVariant::fromValue<QObject *>(window));
    // QWidget::setStyle does not take ownership, which is why the style is a child of the window.
    menu->setStyle(r->style);
    menu->installEventFilter(r->filter);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [window, menu] {
        // The counter goes up on each showing, as it stands before the `||`. The first popup
        // starts a loop; a submenu raises the count from 1 to 2 and shares the same set. When the
        // count is back at 0, the loop ends.
        if (gOpenPopups++ == 0 || !InMenuLoop())
            EnterMenuLoop();
        PrepareMenuPopup(window, menu);
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] {
        if (--gOpenPopups <= 0) {
            gOpenPopups = 0;
            ExitMenuLoop();
        }
    });
    for (QAction *a : menu->actions())
        if (a->menu())
            HookMenu(window, a->menu());
}

// Adds up the items' sizes in L, stores each item's data and finally saves L as the layout of the
// panel. Items with an unchanged caption reuse their stored measures, and the side bar is read
// again when a new or changed item or a different height calls for it.
void PrepareMenuPopup(QWidget *window, QMenu *menu)
{
    clsMyMenu *S0 = MenuStore(window);
    if (!S0 || !menu)
        return;
    const qint64 P = keyOf(menu);
    if (S0->GetSetMDIchildSysMenu(P, false))
        return;
    if (gPreparedPopups && gPreparedPopups->contains(P))
        return;
    clsMyMenu *S = itemStore(window);
    // In the loop L[0] holds the widest caption, L[1] the total height, L[9] the widest shortcut
    // and L[10] the width of the current caption. After the loop L[0] becomes the panel width and
    // L[10] the side bar's font or picture.
    PanelLayout L{};
    bool hasIcon = false, hasTab = false, hadItems = false;
    QString sideBarCaption;
    qint64 chosen = 0, lastId = 0;
    const QFontMetrics menuFm(MenuFont(0)), titleFm(MenuFont(1)), ownFm(QApplication::font());
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    for (QAction *a : menu->actions()) {
        if (!a->isVisible())
            continue;
        hadItems = true;
        const qint64 id = keyOf(a);
        lastId = id;
        const bool isNew = S->SetMenuID(id, P, false, true);
        const QString caption = heldCaption(a);
        if (IsSideBarCaption(caption))
            sideBarCaption = caption;
        if (!isNew && caption == S->OriginalCaption()) {
            L[1] += S->ItemHeight();
            // ItemWidth packs two widths, the caption in the low word and the shortcut in the high
            // word.
            L[0] = std::max<qint32>(L[0], LoWord(S->ItemWidth()));
            L[9] = std::max<qint32>(L[9], HiWord(S->ItemWidth()));
            L[4] = S->SideBarWidth();
            if (S->Icon() != 0)
                hasIcon = true;
            if (caption.contains(QLatin1Char('\t')))
                hasTab = true;
            continue;
        }
        // Remembers the first new or changed item from the side-bar caption onwards. A value other
        // than 0 makes the side bar be read again below.
        if (!sideBarCaption.isEmpty() && chosen == 0)
            chosen = id;
        S->setOriginalCaption(caption);
        S->setStatus(0);
        if (caption.contains(QLatin1Char('\t')))
            hasTab = true;
        // Separators made by this function do not count as system separators, so their caption is
        // still read in full.
        const bool systemSeparator = a->isSeparator() && !a->property(kOwnSeparator).toBool();
        const ItemText it = ReadItemCaption(caption, S->TotalIcons(), systemSeparator);
        if (it.sideBar) {
            S->setStatus(StatusSideBar);
            // With height 0 the side-bar item takes up no row in the panel.
            S->setItemHeight(0);
            S->setItemWidth(0);
            S->setIcon(0);
        } else {
            S->setCaption(it.caption);
            S->setIcon(it.icon);
            S->setStatus(it.status);
            if (it.icon != 0)
                hasIcon = true;
            const QFontMetrics &fm = it.titled ? titleFm : menuFm;
            const QString measured = it.separator ? it.text : it.text;
            const QRect m = fm.boundingRect(QRect(0, 0, 10000, 1000), flags, measured);
            L[0] = std::max<qint32>(L[0], m.width());
            L[10] = m.width();
            int h;
            if (!it.separator || it.titled) {
                h = m.height();
                if (h < 10 && !it.titled)
                    h = 10;
                // Three pixels above and three below the text, matching the top + 3 in paintItem.
                // A 13-pixel text gives an item of 19; an untitled item is never lower than 16.
                h += 6;
            } else {
                h = 5;
            }
            S->setItemHeight(h);
            L[1] += h;
            if (!it.shortcut.isEmpty()) {
                S->setHotKeyPos(it.hotKeyPos);
                const int sw = ownFm.boundingRect(QRect(0, 0, 10000, 1000), flags, TrimBlanks(it.shortcut)).width();
                L[9] = std::max<qint32>(L[9], sw);
                S->setItemWidth(MakeLong(L[10], sw));
            } else {
                S->setHotKeyPos(0);
                S->setItemWidth(MakeLong(L[10], 0));
            }
        }
        // Separators, titled separators and the side-bar item are not
        // choosable.
        if ((it.separator || it.sideBar) && !a->isSeparator()) {
            a->setProperty(kOwnSeparator, true);
            a->setSeparator(true);
        } else if (!it.separator && !it.sideBar && a->property(kOwnSeparator).toBool()) {
            a->setProperty(kOwnSeparator, false);
            a->setSeparator(false);
        }
    }
    if (hadItems) {
        bool reread = false;
        // No caption changed, but the height did, for instance because an item was hidden. The bar
        // depends on the height and has to be laid out again.
        if (chosen == 0 && S->SideBarItem() != 0 && L[1] != S->PanelHeight() && !sideBarCaption.isEmpty()) {
            chosen = lastId;
            reread = true;
        }
        L[3] = hasIcon ? 23 : 5;
        // L[2] must be taken before L[0] changes its meaning from text width to panel width. A
        // caption of 80, a shortcut of 40, icons and no bar give L[2] = 92 and L[0] = 92 + 40 + 23
        // = 155.
        L[2] = L[0] + 12;
        L[0] = L[2] + L[9] + L[3] + L[4];
        Q_UNUSED(hasTab);
        Q_UNUSED(reread);
        QString sideText;
        if (chosen != 0) {
            L[0] -= L[4]; // the side-bar width is counted once, from the new reading
            L[4] = 0;
            S->SetMenuID(chosen, P, false, false);
            // The old font is released before its number is replaced by that of the new one.
            if (S->SideBarIsText() && S->SideBarItem() != 0)
                S->DeleteSideBarFont(S->SideBarItem());
            SideBarServices services;
            services.measure = [](const SideBarSpec &bar, int pt) {
                const QFontMetrics fm(sideBarFont(bar, pt));
                return QSize(fm.horizontalAdvance(bar.caption), fm.height());
            };
            services.picture = [window](const SideBarSpec &bar) { return findSideBarPicture(window, bar); };
            services.menuColour = lvb::SystemColour(4);
            const SideBarResult res = ParseSideBar(sideBarCaption, L, services, 1);
            if (res.present) {
                const SideBarSpec bar = ReadSideBarSpec(sideBarCaption);
                if (bar.kind == SideBarSpec::Text)
                    L[10] = S->AddSideBarFont(sideBarFont(bar, res.fontPointSize));
                else
                    L[10] = S->AddSideBarPicture(res.picture.image);
                sideText = res.text;
            } else {
                // L[10] still holds a caption width from the loop, and paintItem would take any
                // value other than 0 for a side bar.
                L[10] = 0;
            }
        }
        S->SetMenuID(lastId, P, false, false);
        // The last argument is true when the side bar was not read in this pass; L[10] then holds
        // no font or picture.
        S->UpdatePanelID(L, sideText, chosen == 0);
    }
    // Further showings in the same loop skip the measuring. Outside a loop there is no set, so
    // each call measures again.
    if (gPreparedPopups)
        gPreparedPopups->insert(P);
}

} // namespace menus
