#pragma once
// The memory of the owner-drawn menus for one registered window: one record
// per prepared item, found by (popup, item id), one panel per popup with its
// layout and side bar, the window's image list of menu icons and the MDI
// child system menus that stay drawn by the system.
//
// Most members act on a current item and a current panel chosen by
// SetMenuID. Reads that cannot be served report it through `ok` (when given)
// and give a neutral value.

#include "ui/controls/menus/PanelLayout.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QImage>

#include <array>

namespace menus {

struct MenuItemRecord {
    qint16 ItemHeight = 0;
    qint32 ItemWidth = 0;
    qint32 Icon = 0;
    qint16 HotKeyPos = 0;
    quint8 Status = 0;
    QString Caption;
    QString OriginalCaption;
    qint64 popup = 0;
    qint64 id = 0;
};

struct MenuPanelRecord {
    qint32 PanelHeight = 0;
    qint32 PanelWidth = 0;
    qint32 HotKeyEdge = 0;
    qint32 SideBarWidth = 0;
    qint32 placement = 0;
    qint32 iconColumn = 0;
    quint8 kind = 0;
    QString sideBarText;
    qint32 sizeOrColour = 0;
    qint32 backColour = 0;
    qint32 SideBarItem = 0;
    qint64 popup = 0;
};

class clsMyMenu {
public:
    clsMyMenu() = default;

    // Window-level values.
    qint64 MainMenuID = 0;
    qint64 OldWinProc = 0;
    qint64 ParentForm = 0;

    // The image list of menu icons (1-based for the markup).
    void SetImageViewer(const QList<QImage> &images);
    const QList<QImage> &ImageViewerObj() const { return m_images; }
    qint32 ImageViewer() const { return m_images.isEmpty() ? 0 : 1; }
    qint32 TotalIcons() const { return qint32(m_images.size()); }
    // {image index or 0, type (1 bitmap, 3 icon), drawing mode 0/1/2}.
    std::array<qint32, 3> GetIconData(int iconIndex) const;
    QImage IconImage(int iconIndex) const;

    // Items.
    bool SetMenuID(qint64 iID, qint64 hSubMenu, bool byPosition, bool bAlwaysCreate);
    qint16 MenuIDcount() const { return qint16(m_items.size()); }
    MenuItemRecord *current();
    const MenuItemRecord *current() const;

    qint32 ItemHeight(bool *ok = nullptr) const;
    bool setItemHeight(qint32 v);
    qint32 ItemWidth(bool *ok = nullptr) const;
    bool setItemWidth(qint32 v);
    qint32 Icon(bool *ok = nullptr) const;
    bool setIcon(qint32 v);
    qint32 HotKeyPos(bool *ok = nullptr) const;
    bool setHotKeyPos(qint32 v);
    qint32 Status(bool *ok = nullptr) const;
    bool setStatus(qint32 v);
    QString Caption(bool *ok = nullptr) const;
    bool setCaption(const QString &v);
    QString OriginalCaption(bool *ok = nullptr) const;
    bool setOriginalCaption(const QString &v);

    // Panels.
    qint32 PanelIDcount() const { return qint32(m_panels.size()); }
    qint64 GetPanelID(int position) const;
    qint32 PanelHeight() const;
    qint32 PanelWidth(bool *ok = nullptr) const;
    qint32 SideBarWidth(bool *ok = nullptr) const;
    qint32 SideBarItem(bool *ok = nullptr) const;
    qint16 HotKeyEdge(bool *ok = nullptr) const;
    bool SideBarIsText() const;
    void UpdatePanelID(const PanelLayout &data, const QString &text, bool bPartial);
    // The layout of the panel of the current item's popup; element 8 is 0.
    PanelLayout GetPanelInformation(QString *text) const;

    // The rotated fonts of text side bars live with their panels.
    qint32 AddSideBarFont(const QFont &f);
    QFont SideBarFont(qint32 handle) const { return m_fonts.value(handle); }
    void DeleteSideBarFont(qint32 handle) { m_fonts.remove(handle); }
    // Pictures of picture side bars (not owned by the panel).
    qint32 AddSideBarPicture(const QImage &img);
    QImage SideBarPictureImage(qint32 handle) const { return m_pictures.value(handle); }

    bool GetSetMDIchildSysMenu(qint64 menu, bool bSet);
    void PurgeObsoleteMenus(qint64 hSubMenu);

private:
    static QString itemKey(qint64 popup, qint64 id)
    {
        return QString::number(popup) + QLatin1Char('.') + QString::number(id);
    }
    void rebuildIndexes();

    QList<QImage> m_images;
    QList<MenuItemRecord> m_items;
    QHash<QString, int> m_itemIndex; // key -> position (1-based)
    int m_currentItem = 0;
    QList<MenuPanelRecord> m_panels;
    QHash<qint64, int> m_panelIndex;
    int m_currentPanel = 0;
    QSet<qint64> m_mdiSysMenus;
    bool m_hasMdiSet = false;
    QHash<qint32, QFont> m_fonts;
    QHash<qint32, QImage> m_pictures;
    qint32 m_nextHandle = 1;
};

} // namespace menus
