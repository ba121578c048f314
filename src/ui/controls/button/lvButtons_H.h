#pragma once
// lvButtons_H: the image button of the windows. A push button with a caption
// (where "||" breaks the line and "&" marks the access key), an optional
// picture, eight looks (ButtonStyle), nine shapes (ButtonShape) and three
// modes (command, check, option). Hosts set Caption, BackColor, ForeColor and
// Enabled and connect to Click.
//
// Colours are COLORREF values (red in the low byte); negative values are
// system colours (0x8000000F button face, 0x80000012 button text).

#include "ui/controls/button/ButtonMath.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractButton>

class lvButtons_H : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(int ButtonStyle READ ButtonStyle WRITE setButtonStyle)
    Q_PROPERTY(int Mode READ Mode WRITE setMode)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int CaptionAlign READ CaptionAlign WRITE setCaptionAlign)
    Q_PROPERTY(int CaptionStyle READ CaptionStyle WRITE setCaptionStyle)
    Q_PROPERTY(int CustomClick READ CustomClick WRITE setCustomClick)
    Q_PROPERTY(int ButtonShape READ ButtonShape WRITE setButtonShape)
    Q_PROPERTY(QImage Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int PictureAlign READ PictureAlign WRITE setPictureAlign)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(bool ShowFocusRect READ ShowFocusRect WRITE setShowFocusRect)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(int PictureSize READ PictureSize WRITE setPictureSize)
    Q_PROPERTY(int FontStyle READ FontStyle WRITE setFontStyle)
    Q_PROPERTY(int ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(int BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(int GradientColor READ GradientColor WRITE setGradientColor)
    Q_PROPERTY(int GradientMode READ GradientMode WRITE setGradientMode)
    Q_PROPERTY(int HoverColorLocks READ HoverColorLocks WRITE setHoverColorLocks)
    Q_PROPERTY(int HoverForeColor READ HoverForeColor WRITE setHoverForeColor)
    Q_PROPERTY(int HoverBackColor READ HoverBackColor WRITE setHoverBackColor)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)

public:
    explicit lvButtons_H(QWidget *parent = nullptr);
    lvButtons_H(const QString &name, QWidget *parent);
    ~lvButtons_H() override;

    // State flags of the button.
    enum StateFlag : quint8 { ShowAsDefaultFlag = 1, LeftButtonDownFlag = 2, MouseInsideFlag = 4 };

    int ButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int v);
    int Mode() const { return m_mode; }
    void setMode(int v);
    // The caption is the button's text, so that QAbstractButton::setText
    // (as used by code that drives a window by its controls' names) changes
    // it too; such a change is laid out at the next paint.
    QString Caption() const { return text(); }
    void setCaption(const QString &v);
    int CaptionAlign() const { return m_captionAlign; }
    void setCaptionAlign(int v);
    int CaptionStyle() const { return m_captionStyle; }
    void setCaptionStyle(int v);
    int CustomClick() const { return m_customClick; }
    void setCustomClick(int v);
    int ButtonShape() const { return m_buttonShape; }
    void setButtonShape(int v);
    QImage Picture() const { return m_picture; }
    void setPicture(const QImage &v);
    int PictureAlign() const { return m_pictureAlign; }
    void setPictureAlign(int v);
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool v);
    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool v);
    bool Value() const { return m_value; }
    void setValue(bool v);
    int PictureSize() const;
    void setPictureSize(int v);
    int FontStyle() const;
    void setFontStyle(int v);
    lvb::Colour ForeColor() const { return m_foreColor; }
    void setForeColor(lvb::Colour v);
    lvb::Colour BackColor() const { return m_backColor; }
    void setBackColor(lvb::Colour v);
    lvb::Colour GradientColor() const { return m_gradientColor; }
    void setGradientColor(lvb::Colour v);
    int GradientMode() const { return m_gradientMode; }
    void setGradientMode(int v);
    int HoverColorLocks() const { return m_hoverLocks; }
    void setHoverColorLocks(int v);
    lvb::Colour HoverForeColor() const { return m_hoverForeColor; }
    void setHoverForeColor(lvb::Colour v);
    lvb::Colour HoverBackColor() const { return m_hoverBackColor; }
    void setHoverBackColor(lvb::Colour v);
    bool ResetDefaultColors() const { return false; }
    void setResetDefaultColors(bool v);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int v);
    QImage MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const QImage &v);
    QChar AccessKey() const { return m_accessKey; }

    // The container shows this button as its default (Enter) / cancel (Esc)
    // button.
    void setDefault(bool on);
    bool isDefault() const { return m_isDefault; }
    void setCancel(bool on);
    bool isCancel() const { return m_isCancel; }

    // Methods.
    void Refresh();
    void DelayDrawing(bool suspend);

    // Stored properties: writes only values that differ from their defaults
    // (except "Mode", "Value" and "cBack"), reads them back in load order.
    void WriteProperties(QVariantMap &bag) const;
    void ReadProperties(const QVariantMap &bag);

    // Design mode shows notices for refused settings; run mode refuses them
    // silently. Buttons are in run mode unless a designer sets it.
    void setDesignMode(bool on) { m_designMode = on; }
    bool designMode() const { return m_designMode; }

    // State, for painters and tests.
    quint8 stateFlags() const { return m_stateFlags; }
    bool isHovering() const { return m_hovering; }
    bool isPressedLook() const;
    bool pressedByInput() const { return m_pressedByInput; }
    int redrawCount() const { return m_redrawCount; }
    const QImage &backBuffer() const { return m_buffer; }
    lvb::LayoutResult layout() const { return m_layout; }
    QRegion windowRegion() const { return m_windowRegion; }
    QRegion faceRegion() const { return m_faceRegion; }
    QRegion innerRegion() const { return m_innerRegion; }
    int leftEdgeX() const { return m_leftEdgeX; }
    int rightEdgeX() const { return m_rightEdgeX; }
    lvb::FaceColours faceColours() const { return m_faces; }
    int pictureSizePx() const { return m_pictureSizePx; }
    bool hasPictureCache() const { return !m_pictureCache.isNull(); }
    QImage pictureCache() const { return m_pictureCache; }

    // The container shows (or stops showing) the button as its default /
    // focused button.
    void setDisplayAsDefault(bool on);

    // The hover check: ends the hover when the cursor is no longer over the
    // button.
    void CheckHover(bool cursorOverButton);

    // Members of the option group of a container, in joining order.
    static QList<lvButtons_H *> OptionGroup(QWidget *container);

    QSize sizeHint() const override;
    // The font captions are measured and painted in: unsmoothed, so engraved, embossed and
    // disabled captions keep their exact colours. Measuring in any other font wraps or cuts
    // captions, as unsmoothed glyphs can be wider.
    QFont CaptionFont() const;

signals:
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseOnButton(bool onButton);
    void Click();
    void DoubleClick(int button);
    // A stored property changed (its stored name: "Caption", "BackStyle" ...).
    void PropertyChanged(const QString &storedName);

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void keyReleaseEvent(QKeyEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void changeEvent(QEvent *) override;
    void showEvent(QShowEvent *) override;
    bool event(QEvent *) override;
    bool hitButton(const QPoint &pos) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class lvButtonPainter;
    void init(const QString &name);
    void Redraw();
    void ResizeRoutine();
    void BuildButtonRegion();
    void Layout(bool rebuildPicture);
    void RefreshBackColours();
    void RefreshPicture();
    void BuildPictureCache(int w, int h, QRegion *region);
    void UpdateAccessKey();
    bool UpdateOptionGroup(int action);
    void notice(const QString &text, const QString &title = QString()) const;
    void startHover(bool leftButton);
    void DoClick();
    void PressDown(int button, int shift, const QPoint &pos);
    void AccessKeyPressed(int ch);
    int shiftState(Qt::KeyboardModifiers m) const;
    QWidget *container() const { return parentWidget(); }

    // Properties.
    int m_buttonStyle = 0;
    int m_mode = 0;
    QString m_caption;
    int m_captionAlign = 2;
    int m_captionStyle = 0;
    int m_customClick = 0;
    int m_buttonShape = 0;
    QImage m_picture;
    int m_pictureAlign = 0;
    bool m_showFocusRect = true;
    bool m_value = false;
    lvb::Colour m_foreColor = lvb::kSysButtonText;
    lvb::Colour m_backColor = lvb::kSysButtonFace;
    lvb::Colour m_gradientColor = 0;
    int m_gradientMode = 0;
    int m_hoverLocks = 0;
    lvb::Colour m_hoverForeColor = lvb::kSysButtonText;
    lvb::Colour m_hoverBackColor = lvb::kSysButtonFace;
    int m_mousePointer = 0;
    QImage m_mouseIcon;
    QChar m_accessKey;
    int m_shortcutId = 0;
    bool m_isDefault = false;
    bool m_isCancel = false;
    QPointer<QWidget> m_defaultWindow;

    // State.
    quint8 m_stateFlags = 0;
    bool m_movedByCustomClick = false;
    bool m_hovering = false;
    bool m_pressedByInput = false;
    int m_lastButton = 0;
    bool m_drawingSuspended = false;
    bool m_designMode = false;
    bool m_inRegionBuild = false;
    QSize m_builtSize;
    lvb::Colour m_containerColor = 0;
    int m_pictureSizePx = 16;
    int m_pictureWidth = 0, m_pictureHeight = 0, m_pictureType = 0;
    QImage m_pictureCache;
    lvb::FaceColours m_faces;
    int m_redrawCount = 0;

    // Geometry and buffer.
    QRegion m_windowRegion, m_faceRegion, m_innerRegion;
    bool m_hasFaceRegion = false;
    int m_leftEdgeX = 0, m_rightEdgeX = 0;
    lvb::LayoutResult m_layout;
    QImage m_buffer;
    QRegion m_frameRegion;
    QColor m_frameColour;
};

namespace lvb {
// A window's command button: named for lookup by name, with its caption, and at least as large
// as `minimum` and as its caption needs on one line.
lvButtons_H *MakeCommandButton(QWidget *parent, const QString &name, const QString &caption,
                               QSize minimum = QSize(80, 26));
}  // namespace lvb
