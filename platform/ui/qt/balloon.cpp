#include "platform/ui/qt/balloon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "platform/ui/qt/control.h"
#include "platform/ui/qt/window.h"

namespace plover::ui {
namespace {

// In pixels.
constexpr int kPadding = 6;
constexpr int kCorner = 4;
constexpr int kTail = 12;
constexpr int kTailIndent = 20;
constexpr int kPointerHeight = 18;

constexpr int kFadeSteps = 5;

QColor ToColour(COLORREF colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QImage ToPicture(const Image& image) {
  QImage picture(static_cast<int>(image.rows.front().size()), static_cast<int>(image.rows.size()),
                 QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const auto colour = image.palette.find(image.rows[y].at(x));
      if (colour != image.palette.end()) picture.setPixelColor(x, y, QColor(colour->second));
    }
  }
  return picture;
}

// A box with cut corners and a tail on its upper edge, whose tip is at (tip, 0).
QPolygon Outline(QSize size, int tip) {
  const int right = size.width() - 1;
  const int bottom = size.height() - 1;
  return QList<QPoint>{{0, kTail + kCorner},
                       {kCorner, kTail},
                       {tip, kTail},
                       {tip, 0},
                       {tip + kTail, kTail},
                       {right - kCorner, kTail},
                       {right, kTail + kCorner},
                       {right, bottom - kCorner},
                       {right - kCorner, bottom},
                       {kCorner, bottom},
                       {0, bottom - kCorner}};
}

class QtBalloon final : public QWidget, public Balloon {
 public:
  explicit QtBalloon(WindowHandle owner)
      : QWidget(nullptr,
                Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
        document_(this) {
    setObjectName("balloon");
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetOwner(*this, owner);
    connect(&fade_timer_, &QTimer::timeout, this, &QtBalloon::Fade);
  }

  void Show(std::string_view markup, const Image* icon, const BalloonLook& look,
            Point target) override {
    look_ = look;
    SetContent(markup, icon);
    PointAt({target.x, target.y});
    StartFade(+1, look_.fade_in_step);
    show();
    update();
  }

  void FadeOut() override { StartFade(-1, look_.fade_out_step); }

 private:
  void SetContent(std::string_view markup, const Image* icon) {
    QString icon_cell;
    if (icon) {
      document_.addResource(QTextDocument::ImageResource, QUrl("icon"), ToPicture(*icon));
      icon_cell = "<td style=\"padding-right:8px\"><img src=\"icon\"></td>";
    }
    document_.setDefaultStyleSheet(ToQt(look_.style_sheet));
    document_.setHtml("<body><table><tr>" + icon_cell + "<td>" + ToQt(markup) +
                      "</td></tr></table></body>");
    resize(document_.size().toSize() + QSize(2 * kPadding, 2 * kPadding + kTail));
  }

  // Below the pointer, or above it where the screen ends.
  void PointAt(QPoint pointer) {
    const QScreen* under = QGuiApplication::screenAt(pointer);
    const QRect room = (under ? under : screen())->availableGeometry();
    const int left =
        std::max(room.left(), std::min(pointer.x() - kTailIndent, room.right() - width()));
    const int tip = std::max(kCorner, std::min(pointer.x() - left, width() - kTail - kCorner - 1));
    const bool above = pointer.y() + kPointerHeight + height() > room.bottom();
    outline_ = Outline(size(), tip);
    if (above) outline_ = QTransform(1, 0, 0, -1, 0, height() - 1).map(outline_);
    text_origin_ = {kPadding, above ? kPadding : kPadding + kTail};
    move(left, above ? pointer.y() - height() : pointer.y() + kPointerHeight);

    // A region leaves out the right and lower edges of its polygon, on which the border lies.
    const QRegion inside(outline_);
    setMask(inside + inside.translated(1, 0) + inside.translated(0, 1));
  }

  void StartFade(int direction, std::chrono::milliseconds step) {
    fade_direction_ = direction;
    fade_timer_.start(step);
    Fade();
  }

  void Fade() {
    opacity_ = std::clamp(opacity_ + fade_direction_, 0, kFadeSteps);
    setWindowOpacity(static_cast<double>(opacity_) / kFadeSteps);
    if (opacity_ == 0 || opacity_ == kFadeSteps) fade_timer_.stop();
    if (opacity_ == 0) hide();
  }

  void paintEvent(QPaintEvent*) override {
    QLinearGradient shade(0, 0, 0, height());
    shade.setStops(
        {{0, ToColour(look_.begin)}, {0.5, ToColour(look_.middle)}, {1, ToColour(look_.end)}});
    QPainter painter(this);
    painter.setBrush(shade);
    painter.setPen(ToColour(look_.border));
    painter.drawPolygon(outline_);
    painter.translate(text_origin_);
    document_.drawContents(&painter);
  }

  BalloonLook look_;
  QTextDocument document_;
  QPolygon outline_;
  QPoint text_origin_;
  QTimer fade_timer_;
  int fade_direction_ = 0;
  int opacity_ = 0;  // in steps
};

}  // namespace

std::unique_ptr<Balloon> MakeQtBalloon(WindowHandle owner) {
  return std::make_unique<QtBalloon>(owner);
}

}  // namespace plover::ui
