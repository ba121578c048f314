/*
 * Keeps the whole state of the control in plain fields with inline getters, while the setters do
 * the work of a change. They do not compare with the old value, so setting the same value again
 * still signals. The drawing reads the fields at paint time; the caption is a separate child label
 * and the turning arcs depend on a timer, which is why a redraw brings both up to date.
 */
#pragma once
// A circular progress bar: an outer background disc (or, in the advanced
// style, two background arcs that can turn), a ring in an inactive colour,
// the progress arc over it from twelve o'clock clockwise, an inner disc and
// a caption in the middle ("45%"). Colours are COLORREF values.

#include <QtCore/QVariantMap>
#include <QtWidgets/QWidget>

class QLabel;
class QTimer;

class mm_circle_progressbar : public QWidget {
    Q_OBJECT
public:
    explicit mm_circle_progressbar(QWidget *parent = nullptr);

    int Value() const { return m_value; }
    void setValue(int v);
    qint32 ProgressbarColor() const { return m_progressColor; }
    void setProgressbarColor(qint32 c);
    qint32 progressbar_frontof_color() const { return m_frontColor; }
    void setprogressbar_frontof_color(qint32 c);
    qint32 BackColor() const { return m_backColor; }
    void setBackColor(qint32 c);
    qint32 ProgressBackcolor() const { return m_progressBack; }
    void setProgressBackcolor(qint32 c);
    qint32 prograssInactiveZone() const { return m_inactive; }
    void setprograssInactiveZone(qint32 c);
    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 c);
    void setCaptionFont(const QFont &f);
    bool CaptionVisible() const { return m_captionVisible; }
    void setCaptionVisible(bool on);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);
    int Epaisseur() const { return m_thickness; }
    void setEpaisseur(int v);
    qint32 BorderColor() const { return m_borderColor; }
    void setBorderColor(qint32 c);
    bool Border() const { return m_border; }
    void setBorder(bool on);
    int Max() const { return m_max; }
    void setMax(int v);
    bool Use_Gradient() const { return m_gradient; }
    void setUse_Gradient(bool on);
    QString CaptionSymbol() const { return m_symbol; }
    void setCaptionSymbol(const QString &s);
    bool ValueVisibility() const { return m_valueVisible; }
    void setValueVisibility(bool on);
    int Advanced_Style_BackGroundCircle1_Start() const { return m_arc1Start; }
    void setAdvanced_Style_BackGroundCircle1_Start(int v);
    int Advanced_Style_BackGroundCircle1_Value() const { return m_arc1Value; }
    void setAdvanced_Style_BackGroundCircle1_Value(int v);
    int Advanced_Style_BackGroundCircle2_Start() const { return m_arc2Start; }
    void setAdvanced_Style_BackGroundCircle2_Start(int v);
    int Advanced_Style_BackGroundCircle2_Value() const { return m_arc2Value; }
    void setAdvanced_Style_BackGroundCircle2_Value(int v);
    bool Advanced_Style() const { return m_advanced; }
    void setAdvanced_Style(bool on);
    bool Advanced_Style_Animation() const { return m_animation; }
    void setAdvanced_Style_Animation(bool on);

    // Stored properties (a value equal to its default is not written).
    void WriteProperties(QVariantMap &bag) const;
    // Replaces every stored property except the font, which stays as it is when the map has none.
    void ReadProperties(const QVariantMap &bag);

    QLabel *lbl_progress() const { return m_label; }
    bool animationRunning() const;
    // Counts the redraws asked for, not the paints done; one animation tick adds at least three.
    int repaintCount() const { return m_repaints; }
    // One tick of the animation timer.
    void TimerTick();
    // The sweep of the progress arc in degrees.
    double ProgressSweep() const;

signals:
    // Carries the property's name as its setter spells it, such as "Max". It is sent before an
    // out-of-range number is corrected.
    void PropertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *) override;
    // Forces a square whose side is the width.
    void resizeEvent(QResizeEvent *) override;

private:
    void Redraw_Progressbar();
    void Update_Progressbar(QPainter &p);
    void centreLabel();
    // Out-of-range angles become 0; both 0 and 360 are kept.
    static int clampDegrees(int v) { return (v < 0 || v > 360) ? 0 : v; }

    int m_value = 45;
    // The lowest byte is red: 0x32AA68 is red 0x68, green 0xAA, blue 0x32. The constructor
    // replaces the caption colour's 0.
    qint32 m_progressColor = 0x32AA68, m_frontColor = 0xE8E8E8, m_backColor = 0xE5E5E5,
           m_progressBack = 0xEAEAEA, m_inactive = 0xCDCDCD, m_foreColor = 0, m_borderColor = 0x515151;
    bool m_captionVisible = true, m_transparent = false, m_border = false, m_gradient = false;
    // The animation runs only while both m_advanced and m_animation are true.
    bool m_valueVisible = true, m_advanced = true, m_animation = false;
    int m_thickness = 10, m_max = 100;
    QString m_symbol = QStringLiteral("%");
    // Degrees clockwise from three o'clock, each a start and a length: the first arc runs from 150
    // to 250, the second from 0 to 45.
    int m_arc1Start = 150, m_arc1Value = 100, m_arc2Start = 0, m_arc2Value = 45;
    // Created in the constructor as a child of this widget, like the timer, and never replaced.
    QLabel *m_label;
    QTimer *m_timer;
    int m_repaints = 0;
};
