#include "app/frmColorPicker.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

#include "common/Facades.h"
#include "common/WindowRegistry.h"
#include "common/globals.h"
#include "common/modWindowHelpers.h"
#include "ui/controls/place/FitToText.h"

GARNAVO_REGISTER_WINDOW(frmColorPicker)

namespace {

constexpr int kField = 256;
const QString kCaption = QStringLiteral("Color Picker");

// Whole number of a value, halves to the even neighbour.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

QLineEdit *valueBox(QWidget *parent, const char *name, const char *text, int x, int y, int w)
{
    auto *box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(x, y, w, 20);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

// A caption at least as wide as drawn, wider where the family at hand
// needs more for its text.
QLabel *label(QWidget *parent, const QString &text, int x, int y, int w)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, std::max(w, l->sizeHint().width()), 20);
    return l;
}

// Where the control after a caption starts: a caption grown for a wider
// family moves the rest of its line along.
int after(const QLabel *l, int gap)
{
    return l->geometry().right() + 1 + gap;
}

}  // namespace

frmColorPicker::frmColorPicker()
{
    setObjectName(QStringLiteral("frmColorPicker"));
    setWindowTitle(kCaption);
    setFixedSize(560, 372);

    picColors = new QWidget(this);
    picColors->setObjectName(QStringLiteral("picColors"));
    picColors->setGeometry(8, 8, kField, kField);
    picColors->setCursor(Qt::CrossCursor);
    picColors->installEventFilter(this);

    m_slider = QImage(19, kField, QImage::Format_RGB32);
    for (int y = 0; y < kField; ++y)
        for (int x = 0; x < 19; ++x)
            m_slider.setPixelColor(x, y, SliderColour(y));
    picColorSlider = new QWidget(this);
    picColorSlider->setObjectName(QStringLiteral("picColorSlider"));
    picColorSlider->setGeometry(286, 8, 19, kField);
    picColorSlider->installEventFilter(this);

    // Two arrows pointing at the strip from both sides; the strip keeps the mouse.
    lblSlider = new QLabel(QStringLiteral("\u25B6      \u25C0"), this);
    lblSlider->setObjectName(QStringLiteral("lblSlider"));
    lblSlider->setAlignment(Qt::AlignCenter);
    lblSlider->setGeometry(272, 0, 47, 16);
    // The blanks only hold the arrows apart, just outside the strip: a wider
    // family keeps them beside it with fewer.
    for (int blanks = 5; blanks > 0 && lblSlider->sizeHint().width() > lblSlider->width(); --blanks)
        lblSlider->setText(QStringLiteral("\u25B6") + QString(blanks, QLatin1Char(' ')) + QStringLiteral("\u25C0"));
    lblSlider->setAttribute(Qt::WA_TransparentForMouseEvents);

    picTheColor = new QWidget(this);
    picTheColor->setObjectName(QStringLiteral("picTheColor"));
    picTheColor->setGeometry(330, 8, 96, 66);
    picTheColor->installEventFilter(this);

    // A line of a colour's value: "R:" 255 "/255 (" 100 ")%".
    const auto valueLine = [this](int y, const QString &name, QLineEdit *&value, const char *valueName,
                                  const char *valueText, QLineEdit *&percent, const char *percentName,
                                  const char *percentText) {
        value = valueBox(this, valueName, valueText, after(label(this, name, 330, y, 16), 0), y, 36);
        const int slash = value->geometry().right() + 1 + 4;
        percent = valueBox(this, percentName, percentText, after(label(this, QStringLiteral("/255 ("), slash, y, 40), 0),
                           y, 36);
        label(this, QStringLiteral(")%"), percent->geometry().right() + 1 + 4, y, 20);
    };
    int y = 84;
    valueLine(y, QStringLiteral("R:"), txtR, "txtR", "255", txtRp, "txtRp", "100");
    y += 26;
    valueLine(y, QStringLiteral("G:"), txtG, "txtG", "0", txtGp, "txtGp", "0");
    y += 26;
    valueLine(y, QStringLiteral("B:"), txtB, "txtB", "0", txtBp, "txtBp", "0");
    y += 26;
    txtHEX = valueBox(this, "txtHEX", "FF0000", after(label(this, QStringLiteral("Hex:"), 330, y, 30), 2), y, 70);

    chkDefault = new QCheckBox(QStringLiteral("By Default"), this);
    chkDefault->setObjectName(QStringLiteral("chkDefault"));
    chkDefault->setGeometry(330, 196, 100, 20);
    chkBold = new QCheckBox(QStringLiteral("Font Bold"), this);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    chkBold->setGeometry(440, 196, 100, 20);

    cmdBack = new QPushButton(QStringLiteral("&Background Color"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setGeometry(330, 222, 110, 28);
    cmdFore = new QPushButton(QStringLiteral("&Font Color"), this);
    cmdFore->setObjectName(QStringLiteral("cmdFore"));
    cmdFore->setGeometry(444, 222, 100, 28);
    for (QWidget *w : std::initializer_list<QWidget *>{lblSlider, cmdBack, cmdFore})
        FitToText(w);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(330, 330, 100, 28);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(444, 330, 100, 28);

    chkWebSafe = new QCheckBox(QStringLiteral(" Show only Web-safe Colors "), this);
    chkWebSafe->setObjectName(QStringLiteral("chkWebSafe"));
    chkWebSafe->setGeometry(8, 270, 250, 20);

    auto *frame = new QGroupBox(QStringLiteral(" System Colors "), this);
    frame->setGeometry(8, 294, 310, 70);
    for (int i = 0; i < 35; ++i) {
        auto *box = new QWidget(frame);
        box->setObjectName(QStringLiteral("picSysColor_%1").arg(i));
        box->setGeometry(8 + (i % 18) * 16, 20 + (i / 18) * 22, 14, 18);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        picSysColor.append(box);
    }

    connect(cmdBack, &QPushButton::clicked, this, &frmColorPicker::cmdBack_Click);
    connect(cmdFore, &QPushButton::clicked, this, &frmColorPicker::cmdFore_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmColorPicker::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmColorPicker::cmdCancel_Click);
    connect(chkWebSafe, &QCheckBox::clicked, this, &frmColorPicker::chkWebSafe_Click);
    styleChoice();

    GetColor(0);
}

frmColorPicker::~frmColorPicker()
{
    FreePickBuffer();
}

int frmColorPicker::GetColor(quint32 lngOldColor)
{
    int r = 0, g = 0, b = 0;
    GetRGB(lngOldColor, r, g, b);
    OldColor = QColor(r, g, b);
    for (int i = 0; i < picSysColor.size(); ++i) {
        QPalette p = picSysColor[i]->palette();
        p.setColor(QPalette::Window, SystemColour(i));
        picSysColor[i]->setPalette(p);
    }
    PickX = 255;
    PickY = 0;
    BaseRed = 255;
    BaseGreen = 0;
    BaseBlue = 0;
    CreatePickBuffer();
    moveSliderMarker(0);
    DrawColors(255, 0, 0);
    return 0;
}

void frmColorPicker::CreatePickBuffer()
{
    m_pickBuffer = QImage(kField, kField, QImage::Format_RGB32);
    m_pickBuffer.fill(Qt::white);
}

void frmColorPicker::FreePickBuffer()
{
    m_pickBuffer = QImage();
}

void frmColorPicker::DrawColors(int r, int g, int B)
{
    setWindowTitle(kCaption + QStringLiteral(" - Generating colors..."));
    if (m_pickBuffer.isNull())
        CreatePickBuffer();
    // The whole field takes well under a millisecond, so it is built in one go.
    for (int i = 255; i >= 0; --i)
        DrawFade(255 - i, i, i, i, r, g, B);
    RedrawPick();
    setWindowTitle(kCaption);
}

void frmColorPicker::DrawFade(int YPos, int r1, int g1, int b1, int r2, int g2, int b2)
{
    if (YPos < 0 || YPos >= kField || m_pickBuffer.isNull())
        return;
    const bool webSafe = chkWebSafe && chkWebSafe->isChecked();
    auto *line = reinterpret_cast<QRgb *>(m_pickBuffer.scanLine(YPos));
    const double sr = (r2 - r1) / 255.0, sg = (g2 - g1) / 255.0, sb = (b2 - b1) / 255.0;
    for (int x = 0; x < kField; ++x) {
        int cr = roundEven(std::fabs(r1 + sr * x));
        int cg = roundEven(std::fabs(g1 + sg * x));
        int cb = roundEven(std::fabs(b1 + sb * x));
        if (webSafe) {
            cr = WebSafe(cr);
            cg = WebSafe(cg);
            cb = WebSafe(cb);
        }
        line[x] = qRgb(qBound(0, cr, 255), qBound(0, cg, 255), qBound(0, cb, 255));
    }
}

void frmColorPicker::GetRGB(quint32 cl, int &Red, int &Green, int &Blue)
{
    Red = static_cast<int>(cl % 256);
    Green = static_cast<int>((cl / 256) % 256);
    Blue = static_cast<int>((cl / 65536) % 256);
}

int frmColorPicker::WebSafe(int intVal)
{
    if (intVal <= 26)
        return 0;
    if (intVal <= 76)
        return 51;
    if (intVal <= 127)
        return 102;
    if (intVal <= 178)
        return 153;
    if (intVal <= 229)
        return 204;
    return 255;
}

QString frmColorPicker::HexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QColor frmColorPicker::SliderColour(int y)
{
    // Red, magenta, blue, cyan, green, yellow and back to red, in six equal runs.
    static const int stops[7][3] = {{255, 0, 0}, {255, 0, 255}, {0, 0, 255}, {0, 255, 255},
                                    {0, 255, 0}, {255, 255, 0}, {255, 0, 0}};
    const double pos = qBound(0, y, 255) * 6.0 / 255.0;
    const int run = qMin(5, static_cast<int>(pos));
    const double f = pos - run;
    int c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = roundEven(stops[run][k] + (stops[run + 1][k] - stops[run][k]) * f);
    return QColor(c[0], c[1], c[2]);
}

QColor frmColorPicker::SystemColour(int i)
{
    // The desktop's colours in the order of the classic system colour numbers;
    // numbers with no colour of their own show black.
    const QPalette p = QApplication::palette();
    using R = QPalette::ColorRole;
    using G = QPalette::ColorGroup;
    struct Entry {
        G group;
        R role;
    };
    static const Entry table[] = {
        {G::Active, R::Button},          {G::Active, R::Dark},          {G::Active, R::Highlight},
        {G::Inactive, R::Highlight},     {G::Active, R::Window},        {G::Active, R::Base},
        {G::Active, R::Shadow},          {G::Active, R::WindowText},    {G::Active, R::Text},
        {G::Active, R::HighlightedText}, {G::Active, R::Button},        {G::Inactive, R::Button},
        {G::Active, R::Mid},             {G::Active, R::Highlight},     {G::Active, R::HighlightedText},
        {G::Active, R::Button},          {G::Active, R::Dark},          {G::Disabled, R::Text},
        {G::Active, R::ButtonText},      {G::Disabled, R::WindowText},  {G::Active, R::Light},
        {G::Active, R::Shadow},          {G::Active, R::Midlight},      {G::Active, R::ToolTipText},
        {G::Active, R::ToolTipBase},     {G::Active, R::NoRole},        {G::Active, R::Link},
        {G::Active, R::Highlight},       {G::Inactive, R::Highlight},   {G::Active, R::Highlight},
        {G::Active, R::Window},
    };
    if (i < 0 || i >= static_cast<int>(std::size(table)) || table[i].role == R::NoRole)
        return QColor(0, 0, 0);
    QColor c = p.color(table[i].group, table[i].role);
    if (i == 27 || i == 28)
        c = c.lighter(140);
    return c.toRgb();
}

QColor frmColorPicker::fieldColour(int x, int y) const
{
    if (m_pickBuffer.isNull() || x < 0 || y < 0 || x >= kField || y >= kField)
        return {};
    return m_pickBuffer.pixelColor(x, y);
}

void frmColorPicker::RedrawPick()
{
    PickX = qBound(0, PickX, 255);
    PickY = qBound(0, PickY, 255);
    picColors->update();
    ShowPickValues();
    picTheColor->update();
}

void frmColorPicker::ShowPickValues()
{
    const QColor c = fieldColour(PickX, PickY);
    int r = 0, g = 0, b = 0;
    GetRGB(static_cast<quint32>(c.red() | (c.green() << 8) | (c.blue() << 16)), r, g, b);
    txtR->setText(QString::number(r));
    txtG->setText(QString::number(g));
    txtB->setText(QString::number(b));
    txtRp->setText(QString::number(roundEven(r / 2.55)));
    txtGp->setText(QString::number(roundEven(g / 2.55)));
    txtBp->setText(QString::number(roundEven(b / 2.55)));
    txtHEX->setText(HexByte(r) + HexByte(g) + HexByte(b));
}

void frmColorPicker::paintField()
{
    QImage shown = m_pickBuffer.copy();
    if (shown.isNull())
        return;
    {
        // The marker inverts what lies under it, so it shows on any colour.
        QPainter m(&shown);
        m.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        m.setPen(QPen(Qt::white, 1));
        m.setBrush(Qt::NoBrush);
        m.drawEllipse(QPoint(PickX, PickY), 3, 3);
    }
    QPainter p(picColors);
    p.drawImage(0, 0, shown);
}

void frmColorPicker::paintPreview()
{
    QPainter p(picTheColor);
    p.fillRect(0, 0, picTheColor->width(), 33, fieldColour(PickX, PickY));
    p.fillRect(0, 33, picTheColor->width(), 33, OldColor);
}

void frmColorPicker::PickAt(int x, int y)
{
    PickX = x;
    PickY = y;
    RedrawPick();
}

void frmColorPicker::moveSliderMarker(int y)
{
    lblSlider->move(lblSlider->x(), picColorSlider->y() + y - lblSlider->height() / 2);
}

void frmColorPicker::SliderReleasedAt(int y)
{
    // A release above or below the strip takes its nearest row.
    const QColor c = SliderColour(qBound(0, y, 255));
    BaseRed = c.red();
    BaseGreen = c.green();
    BaseBlue = c.blue();
    DrawColors(BaseRed, BaseGreen, BaseBlue);
}

void frmColorPicker::SysColorClick(int i)
{
    if (i < 0 || i >= picSysColor.size())
        return;
    const QColor c = picSysColor[i]->palette().color(QPalette::Window);
    BaseRed = c.red();
    BaseGreen = c.green();
    BaseBlue = c.blue();
    PickX = 255;
    PickY = 0;
    DrawColors(BaseRed, BaseGreen, BaseBlue);
}

void frmColorPicker::chkWebSafe_Click()
{
    DrawColors(BaseRed, BaseGreen, BaseBlue);
}

bool frmColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == picColors) {
        if (type == QEvent::Paint) {
            paintField();
            return true;
        }
        if (type == QEvent::MouseButtonPress ||
            (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::LeftButton)) {
            const QPointF pos = static_cast<QMouseEvent *>(event)->position();
            PickAt(roundEven(pos.x()), roundEven(pos.y()));
            return true;
        }
    } else if (watched == picColorSlider) {
        if (type == QEvent::Paint) {
            QPainter p(picColorSlider);
            p.drawImage(0, 0, m_slider);
            return true;
        }
        auto *me = static_cast<QMouseEvent *>(event);
        if (type == QEvent::MouseButtonPress) {
            moveSliderMarker(roundEven(me->position().y()));
            return true;
        }
        if (type == QEvent::MouseMove) {
            const double y = me->position().y();
            if (me->buttons() == Qt::LeftButton && y > 0 && y < kField)
                moveSliderMarker(roundEven(y));
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            SliderReleasedAt(roundEven(me->position().y()));
            return true;
        }
    } else if (watched == picTheColor) {
        if (type == QEvent::Paint) {
            paintPreview();
            return true;
        }
    } else if (type == QEvent::MouseButtonPress) {
        const int i = picSysColor.indexOf(static_cast<QWidget *>(watched));
        if (i >= 0) {
            SysColorClick(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmColorPicker::styleChoice()
{
    const QString on = QStringLiteral("background-color: rgb(10, 92, 167); color: white;");
    const QString off = QStringLiteral("background-color: rgb(224, 224, 224); color: black;");
    cmdBack->setStyleSheet(m_backSelected ? on : off);
    cmdFore->setStyleSheet(m_backSelected ? off : on);
}

void frmColorPicker::cmdBack_Click()
{
    m_backSelected = true;
    styleChoice();
}

void frmColorPicker::cmdFore_Click()
{
    m_backSelected = false;
    styleChoice();
}

void frmColorPicker::cmdOk_Click()
{
    try {
        if (chkDefault->isChecked()) {
            gCatalogDb.exec(QStringLiteral("UPDATE Path SET ON11 = ?"), {0});
        } else {
            const QVariantList values = {txtR->text(), txtG->text(), txtB->text(), chkBold->isChecked() ? 1 : 0, 1};
            gCatalogDb.exec(m_backSelected ? QStringLiteral("UPDATE Path SET OM10 = ?, OM11 = ?, OM12 = ?, ON10 = ?, ON11 = ?")
                                           : QStringLiteral("UPDATE Path SET OM13 = ?, OM14 = ?, OM15 = ?, ON10 = ?, ON11 = ?"),
                            values);
        }
    } catch (const std::exception &e) {
        ShowError(e);
        return;
    }
    MsgBox::Show(QStringLiteral("Colour Theme Update Sucessfully"), MsgBox::vbInformation, QLatin1String(""));
    ApplyColorTheme();
}

void frmColorPicker::cmdCancel_Click()
{
    Windows::Close(this);
}
