#pragma once
// The colour theme picker of the main window's shortcut side bar: a colour
// field built from a base colour (picked on a hue strip or among the system
// colours), the picked colour's components, and OK to store the background
// or text colour (or the default theme) in the catalogue's Path row and
// apply it at once.

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmColorPicker : public QWidget {
    Q_OBJECT
public:
    frmColorPicker();
    ~frmColorPicker() override;

    // Prepares the window from red with the pick point at the top right.
    Q_INVOKABLE int GetColor(quint32 lngOldColor);
    // Builds and shows the field for the base colour (r, g, B).
    void DrawColors(int r, int g, int B);
    // Row YPos of the field: a fade from (r1, g1, b1) at x 0 to (r2, g2, b2) at x 255.
    void DrawFade(int YPos, int r1, int g1, int b1, int r2, int g2, int b2);
    // Splits a 0x00BBGGRR colour into its components.
    static void GetRGB(quint32 cl, int &Red, int &Green, int &Blue);
    // The web-safe level (0, 51, .. 255) of a component.
    static int WebSafe(int intVal);
    // A value 0-255 as two upper-case hexadecimal digits.
    static QString HexByte(int value);
    // The colour of row y (0-255) of the hue strip.
    static QColor SliderColour(int y);
    // The system colour shown in box i (0-34).
    static QColor SystemColour(int i);

    // Test access: the pick point, the field's pixels and the preview.
    QPoint pickPoint() const { return {PickX, PickY}; }
    QColor fieldColour(int x, int y) const;
    QColor baseColour() const { return QColor(BaseRed, BaseGreen, BaseBlue); }
    bool backSelected() const { return m_backSelected; }
    // Picks the point as a mouse press on the field would.
    void PickAt(int x, int y);
    // Releases the mouse on the hue strip at row y.
    void SliderReleasedAt(int y);
    // Clicks system colour box i.
    void SysColorClick(int i);

    QWidget *picColors = nullptr;
    QWidget *picColorSlider = nullptr;
    QLabel *lblSlider = nullptr;
    QWidget *picTheColor = nullptr;
    QList<QWidget *> picSysColor;
    QLineEdit *txtR = nullptr;
    QLineEdit *txtG = nullptr;
    QLineEdit *txtB = nullptr;
    QLineEdit *txtRp = nullptr;
    QLineEdit *txtGp = nullptr;
    QLineEdit *txtBp = nullptr;
    QLineEdit *txtHEX = nullptr;
    QCheckBox *chkWebSafe = nullptr;
    QCheckBox *chkDefault = nullptr;
    QCheckBox *chkBold = nullptr;
    QPushButton *cmdBack = nullptr;
    QPushButton *cmdFore = nullptr;
    QPushButton *cmdOk = nullptr;
    QPushButton *cmdCancel = nullptr;

public Q_SLOTS:
    void cmdBack_Click();
    void cmdFore_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void chkWebSafe_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreatePickBuffer();
    void FreePickBuffer();
    void RedrawPick();
    void ShowPickValues();
    void moveSliderMarker(int y);
    void paintField();
    void paintPreview();
    void styleChoice();

    int BaseRed = 255, BaseGreen = 0, BaseBlue = 0;
    int PickX = 255, PickY = 0;
    QColor OldColor = QColor(0, 0, 0);
    QImage m_pickBuffer;   // the field without the marker
    QImage m_slider;       // the hue strip's picture
    bool m_backSelected = true;
};
