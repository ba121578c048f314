/*
 * Keeps item and panel records in two lists and finds them through hash indexes that hold
 * positions counted from 1. SetMenuID comes first: it picks the current item and panel, and the
 * getters and setters then work on those without naming them again. A position outside its list
 * means that nothing is chosen, so reads give a neutral value and writes are refused or ignored.
 * UpdatePanelID stores a finished layout in the current panel, and GetPanelInformation gives it
 * back by way of the current item's popup. Removing records shifts positions, so the indexes are
 * then built anew.
 */
#include "ui/controls/menus/clsMyMenu.h"

#include <limits>

namespace menus {

void clsMyMenu::SetImageViewer(const QList<QImage> &images) { m_images = images; }

// Indexes count from 1 as in the markup; 0 or a number past the end gives a null image.
QImage clsMyMenu::IconImage(int iconIndex) const
{
    if (iconIndex < 1 || iconIndex > m_images.size())
        return QImage();
    return m_images.at(iconIndex - 1);
}

// The first two values describe the image asked for, but the drawing mode comes from the current
// item, so that item must be selected beforehand. With an empty image list the mode stays 0 as
// well.
std::array<qint32, 3> clsMyMenu::GetIconData(int iconIndex) const
{
    std::array<qint32, 3> d{0, 0, 0};
    if (m_images.isEmpty())
        return d;
    const QImage img = IconImage(iconIndex);
    if (!img.isNull()) {
        d[0] = iconIndex;
        // An image with an alpha channel counts as an icon, any other as a bitmap.
        d[1] = img.hasAlphaChannel() ? 3 : 1;
    }
    if (const MenuItemRecord *r = current()) {
        if (r->Status & 4)
            d[2] = 1;
        else if (r->Status & 8)
            d[2] = 2;
    }
    return d;
}

// With bAlwaysCreate set, true means that a record was added: an item already known is selected,
// yet the result is false. Without it, true means that the item was found. A failed search leaves
// the former item current.
bool clsMyMenu::SetMenuID(qint64 iID, qint64 hSubMenu, bool byPosition, bool bAlwaysCreate)
{
    bool found = false, created = false;
    if (byPosition) {
        // The position is not checked here; current() returns null for one outside the list.
        m_currentItem = int(iID);
        found = true;
    } else {
        const auto it = m_itemIndex.constFind(itemKey(hSubMenu, iID));
        if (it != m_itemIndex.constEnd()) {
            m_currentItem = it.value();
            found = true;
        } else if (bAlwaysCreate) {
            MenuItemRecord r;
            r.popup = hSubMenu;
            r.id = iID;
            m_items.push_back(r);
            // After the append the size equals the new record's position counted from 1, which is
            // the form the index holds.
            m_currentItem = int(m_items.size());
            m_itemIndex.insert(itemKey(hSubMenu, iID), m_currentItem);
            // A popup gets its panel together with its first item; later items share it.
            if (!m_panelIndex.contains(hSubMenu)) {
                MenuPanelRecord p;
                p.popup = hSubMenu;
                m_panels.push_back(p);
                m_panelIndex.insert(hSubMenu, int(m_panels.size()));
            }
            created = true;
        }
    }
    // The panel follows the popup even when the item was chosen by position. A popup without a
    // panel leaves the former one current.
    const auto pit = m_panelIndex.constFind(hSubMenu);
    if (pit != m_panelIndex.constEnd())
        m_currentPanel = pit.value();
    if (created)
        return true;
    return found && !bAlwaysCreate;
}

// The pointer leads into the list itself, so use it before records are added or removed.
MenuItemRecord *clsMyMenu::current()
{
    if (m_currentItem < 1 || m_currentItem > m_items.size())
        return nullptr;
    return &m_items[m_currentItem - 1];
}

const MenuItemRecord *clsMyMenu::current() const
{
    if (m_currentItem < 1 || m_currentItem > m_items.size())
        return nullptr;
    return &m_items[m_currentItem - 1];
}

namespace {
template <class T, class F>
T readField(const MenuItemRecord *r, bool *ok, F f)
{
    // Through ok a caller can tell a stored 0 or empty text from a missing item.
    if (ok)
        *ok = r != nullptr;
    return r ? f(*r) : T();
}
} // namespace

qint32 clsMyMenu::ItemHeight(bool *ok) const
{
    return readField<qint32>(current(), ok, [](const MenuItemRecord &r) { return r.ItemHeight; });
}
bool clsMyMenu::setItemHeight(qint32 v)
{
    MenuItemRecord *r = current();
    // The field has 16 bits, so a value such as 40000 is refused and the old height stays, where a
    // bare cast would store -25536.
    if (!r || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return false;
    r->ItemHeight = qint16(v);
    return true;
}
qint32 clsMyMenu::ItemWidth(bool *ok) const
{
    return readField<qint32>(current(), ok, [](const MenuItemRecord &r) { return r.ItemWidth; });
}
bool clsMyMenu::setItemWidth(qint32 v)
{
    MenuItemRecord *r = current();
    if (!r)
        return false;
    r->ItemWidth = v;
    return true;
}
qint32 clsMyMenu::Icon(bool *ok) const
{
    return readField<qint32>(current(), ok, [](const MenuItemRecord &r) { return r.Icon; });
}
bool clsMyMenu::setIcon(qint32 v)
{
    MenuItemRecord *r = current();
    if (!r)
        return false;
    r->Icon = v;
    return true;
}
qint32 clsMyMenu::HotKeyPos(bool *ok) const
{
    return readField<qint32>(current(), ok, [](const MenuItemRecord &r) { return r.HotKeyPos; });
}
bool clsMyMenu::setHotKeyPos(qint32 v)
{
    MenuItemRecord *r = current();
    if (!r || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return false;
    r->HotKeyPos = qint16(v);
    return true;
}
qint32 clsMyMenu::Status(bool *ok) const
{
    return readField<qint32>(current(), ok, [](const MenuItemRecord &r) { return r.Status; });
}
bool clsMyMenu::setStatus(qint32 v)
{
    MenuItemRecord *r = current();
    // The status is kept in one unsigned byte, and a value that does not fit changes nothing.
    if (!r || v < 0 || v > 255)
        return false;
    r->Status = quint8(v);
    return true;
}
QString clsMyMenu::Caption(bool *ok) const
{
    return readField<QString>(current(), ok, [](const MenuItemRecord &r) { return r.Caption; });
}
bool clsMyMenu::setCaption(const QString &v)
{
    MenuItemRecord *r = current();
    if (!r)
        return false;
    r->Caption = v;
    return true;
}
QString clsMyMenu::OriginalCaption(bool *ok) const
{
    return readField<QString>(current(), ok, [](const MenuItemRecord &r) { return r.OriginalCaption; });
}
bool clsMyMenu::setOriginalCaption(const QString &v)
{
    MenuItemRecord *r = current();
    if (!r)
        return false;
    r->OriginalCaption = v;
    return true;
}

qint64 clsMyMenu::GetPanelID(int position) const
{
    if (position < 1 || position > m_panels.size())
        return 0;
    return m_panels.at(position - 1).popup;
}

qint32 clsMyMenu::PanelHeight() const
{
    if (m_currentPanel < 1 || m_currentPanel > m_panels.size())
        return 0;
    return m_panels.at(m_currentPanel - 1).PanelHeight;
}

qint32 clsMyMenu::PanelWidth(bool *ok) const
{
    const bool has = m_currentPanel >= 1 && m_currentPanel <= m_panels.size();
    if (ok)
        *ok = has;
    return has ? m_panels.at(m_currentPanel - 1).PanelWidth : 0;
}

qint32 clsMyMenu::SideBarWidth(bool *ok) const
{
    const bool has = m_currentPanel >= 1 && m_currentPanel <= m_panels.size();
    if (ok)
        *ok = has;
    return has ? m_panels.at(m_currentPanel - 1).SideBarWidth : 0;
}

qint32 clsMyMenu::SideBarItem(bool *ok) const
{
    const bool has = m_currentPanel >= 1 && m_currentPanel <= m_panels.size();
    if (ok)
        *ok = has;
    return has ? m_panels.at(m_currentPanel - 1).SideBarItem : 0;
}

qint16 clsMyMenu::HotKeyEdge(bool *ok) const
{
    const bool has = m_currentPanel >= 1 && m_currentPanel <= m_panels.size();
    qint32 v = has ? m_panels.at(m_currentPanel - 1).HotKeyEdge : 0;
    // The panel keeps this edge in 32 bits but the result has 16. An edge of 40000 therefore reads
    // as 0 with ok false.
    const bool fits = v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max();
    if (ok)
        *ok = has && fits;
    return fits ? qint16(v) : 0;
}

bool clsMyMenu::SideBarIsText() const
{
    if (m_currentPanel < 1 || m_currentPanel > m_panels.size())
        return false;
    return m_panels.at(m_currentPanel - 1).kind & kSideBarText;
}

// A partial update writes the sizes and columns alone and leaves the side bar as it was. Element 8
// is not stored in either case, which is why it reads back as 0.
void clsMyMenu::UpdatePanelID(const PanelLayout &d, const QString &text, bool bPartial)
{
    if (m_currentPanel < 1 || m_currentPanel > m_panels.size())
        return;
    MenuPanelRecord &p = m_panels[m_currentPanel - 1];
    p.PanelWidth = d[0];
    p.PanelHeight = d[1];
    p.HotKeyEdge = d[2];
    p.iconColumn = d[3];
    if (bPartial)
        return;
    p.SideBarWidth = d[4];
    p.placement = d[5];
    p.backColour = d[6];
    p.sizeOrColour = d[7];
    p.sideBarText = text;
    // Element 9 can also hold a text width, so a value that does not fit the byte leaves the
    // former kind in place.
    if (d[9] >= 0 && d[9] <= 255)
        p.kind = quint8(d[9]);
    p.SideBarItem = d[10];
}

// Goes by the popup of the current item, not by the current panel. Without an item or panel the
// layout is all zeros and text is not written.
PanelLayout clsMyMenu::GetPanelInformation(QString *text) const
{
    PanelLayout d{};
    const MenuItemRecord *r = current();
    if (!r)
        return d;
    const auto it = m_panelIndex.constFind(r->popup);
    if (it == m_panelIndex.constEnd())
        return d;
    const MenuPanelRecord &p = m_panels.at(it.value() - 1);
    d[0] = p.PanelWidth;
    d[1] = p.PanelHeight;
    d[2] = p.HotKeyEdge;
    d[3] = p.iconColumn;
    d[4] = p.SideBarWidth;
    d[5] = p.placement;
    d[6] = p.backColour;
    d[7] = p.sizeOrColour;
    d[9] = p.kind;
    d[10] = p.SideBarItem;
    if (text)
        *text = p.sideBarText;
    return d;
}

// Fonts and pictures draw from one counter, so a handle never stands for both: if a font gets 1, a
// picture added next gets 2. Counting starts at 1, which leaves 0 free to mean no side bar.
qint32 clsMyMenu::AddSideBarFont(const QFont &f)
{
    const qint32 h = m_nextHandle++;
    m_fonts.insert(h, f);
    return h;
}

qint32 clsMyMenu::AddSideBarPicture(const QImage &img)
{
    const qint32 h = m_nextHandle++;
    m_pictures.insert(h, img);
    return h;
}

bool clsMyMenu::GetSetMDIchildSysMenu(qint64 menu, bool bSet)
{
    // Setting also returns false, so the result tells something only when asking.
    if (bSet) {
        m_hasMdiSet = true;
        m_mdiSysMenus.insert(menu);
        return false;
    }
    return m_hasMdiSet && m_mdiSysMenus.contains(menu);
}

// Needed after a removal: if items 1 and 2 go, the former item 3 sits at 1 while the old index
// would still say 3.
void clsMyMenu::rebuildIndexes()
{
    m_itemIndex.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_itemIndex.insert(itemKey(m_items.at(i).popup, m_items.at(i).id), i + 1);
    m_panelIndex.clear();
    for (int i = 0; i < m_panels.size(); ++i)
        m_panelIndex.insert(m_panels.at(i).popup, i + 1);
}

// Forgets all that is held for one popup. The current item and panel numbers are not adjusted, so
// call SetMenuID before using the current records again.
void clsMyMenu::PurgeObsoleteMenus(qint64 hSubMenu)
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [hSubMenu](const MenuItemRecord &r) { return r.popup == hSubMenu; }),
                  m_items.end());
    for (int i = 0; i < m_panels.size(); ++i) {
        if (m_panels.at(i).popup == hSubMenu) {
            // The font belongs to its panel and goes with it. For a picture side bar the handle is
            // left alone, as that image may outlive the panel.
            if (m_panels.at(i).kind & kSideBarText)
                m_fonts.remove(m_panels.at(i).SideBarItem);
            // Leaving the loop at once is enough, since SetMenuID adds one panel per popup.
            m_panels.removeAt(i);
            break;
        }
    }
    m_mdiSysMenus.remove(hSubMenu);
    rebuildIndexes();
}

} // namespace menus
