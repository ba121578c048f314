#pragma once
// A window-less strip of tabs that draws on a surface its host lends it
// (RequestPaint / CompletePaint). Each tab has a key, a caption and an
// Active flag; the active tab is drawn in its own colours and a larger font,
// with a close box when ShowCloseButton is on. Tabs that do not fit are
// scrolled by an arrow box at the right end. TabStripWidget is a ready host.

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class QPainter;

struct TabRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool intersects(const TabRect &o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
};

struct TabItem {
    QString text;
    QString Key;
    bool Active = false;
    TabRect Bounds;
};

class TabStrip : public QObject {
    Q_OBJECT
public:
    explicit TabStrip(QObject *parent = nullptr);

    qint32 ActiveBackColor = 0, LineColor = 0, StripBackColor = 0, TabForeColor = 0, ActiveForeColor = 0;

    void setShowCloseButton(bool on);
    bool ShowCloseButton() const { return m_showClose; }
    int left() const { return m_left; }
    void setLeft(int v);
    int top() const { return m_top; }
    void setTop(int v);
    int TabCount() const { return m_created ? int(m_tabs.size()) : 0; }
    // 1-based position; nullptr for a missing tab.
    TabItem *Item(int position);
    TabItem *Item(const QString &key);
    void Create(int left, int top, int width, int height);
    void Move(int left, int top, int width, int height);
    void ItemText(const QString &key, const QString &caption);
    void Redraw();
    // Fails (false) on a key that exists already, without a change.
    bool AddItem(const QString &key, const QString &caption);
    void LockUpdate(bool lock);
    void ResetLockCount() { m_lockCount = 0; }
    void DeleteItem(const QString &key);
    void ActivateItem(const QString &key);
    bool IsExists(const QString &key) const;
    void InitColors();
    // Fails (false) for a missing key.
    bool EnsureVisible(const QString &key);

    // Mouse input of the host, in the host surface's pixels.
    void HandleMouseDown(int button, int x, int y);
    void HandleMouseMove(int button, int x, int y);
    void HandleMouseUp(int button, int x, int y);
    void ResetCloseButton();

    QString ActiveKey() const { return m_activeKey; }
    int ScrollOffset() const { return m_scrollOffset; }
    int TotalWidth() const { return m_totalWidth; }
    bool CanScrollLeft() const { return m_canLeft; }
    bool CanScrollRight() const { return m_canRight; }
    TabRect ArrowRect() const { return m_arrowRect; }
    TabRect CloseRect() const { return m_closeRect; }
    TabRect StripRect() const { return m_stripRect; }
    int LockCount() const { return m_lockCount; }

    static qint32 BlendColor(qint32 c1, qint32 c2, int weight);

signals:
    void ItemClick(int button, const QString &previousKey, const QString &key);
    void ItemClose(const QString &key);
    // The host stores a painter to draw on, or leaves it null to skip.
    void RequestPaint(QPainter **dc);
    void CompletePaint(QPainter *dc);

private:
    int indexOf(const QString &key) const;
    void CalcLayout(QPainter *dc);
    void DrawBackground(QPainter *dc);
    void DrawTabs(QPainter *dc);
    void DrawCloseButton(int button, int state);
    int MeasureText(const QFont &f, const QString &text) const;
    void positiveTo3();
    QImage closeIcon(int look) const;

    QVector<TabItem> m_tabs;
    bool m_created = false;
    int m_stripWidth = 0, m_stripHeight = 0;
    QString m_activeKey;
    int m_left = 0, m_top = 0;
    QFont m_tabFont, m_activeFont, m_arrowFont;
    int m_scrollOffset = 0, m_totalWidth = 0;
    bool m_canLeft = false, m_canRight = false;
    int m_lockCount = 0;
    TabRect m_arrowRect, m_stripRect, m_closeRect;
    bool m_closePressed = false, m_showClose = false;
    int m_lastCloseState = 0;
};

// A widget that hosts a TabStrip over its whole area.
class TabStripWidget : public QWidget {
    Q_OBJECT
public:
    explicit TabStripWidget(QWidget *parent = nullptr);
    TabStrip *strip() const { return m_strip; }
    QSize sizeHint() const override { return QSize(400, 28); }

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    TabStrip *m_strip;
    QImage m_buffer;
    QPainter *m_painter = nullptr;
};
