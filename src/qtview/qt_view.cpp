#include "qtview/qt_view.h"

#include "qtview/xcb_xkb.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFontMetricsF>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qtview {

using toolkit::Control;
using toolkit::ControlKind;

namespace {

// 15 twips to the pixel at 96 dots per inch.
int px(float twips) { return qRound(twips / 15.0f); }

QColor qcolor(toolkit::Color bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

QString qs(toolkit::TextView text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

toolkit::Text ts(const QString& text) {
  return toolkit::Text(reinterpret_cast<const char16_t*>(text.utf16()),
                       static_cast<std::size_t>(text.size()));
}

QFont qfont(const toolkit::Font& f) {
  QFont font(qs(f.face));
  // Point sizes as the windows were designed for: 96 dots per inch.
  font.setPixelSize(std::max(1, qRound(f.size * 96.0f / 72.0f)));
  font.setBold(f.bold);
  font.setStrikeOut(f.strikethrough);
  font.setUnderline(f.underline);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

const toolkit::Font& fontOf(const toolkit::Form& form, const Control& c) {
  return c.font ? *c.font : form.font;
}

int alignmentFlags(toolkit::Alignment a) {
  switch (a) {
    case toolkit::Alignment::Right:
      return Qt::AlignRight;
    case toolkit::Alignment::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

bool isBlank(QChar ch) { return ch == QLatin1Char(' ') || ch == QChar(0x3000); }

// Splits one paragraph of a label into the lines its width holds. A line that overflows
// breaks after its last blank that follows some text, the way the classic labels break
// between words; only a line without such a blank breaks inside its characters.
QStringList wrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  QString rest = paragraph;
  if (width < 1) return {rest};
  while (metrics.horizontalAdvance(rest) > width) {
    qsizetype fits = 1;
    while (fits < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
    qsizetype cut = fits;
    bool textBefore = false;
    qsizetype blankAfterText = -1;
    for (qsizetype i = 0; i <= fits && i < rest.size(); ++i) {
      if (!isBlank(rest[i])) {
        textBefore = true;
      } else if (textBefore) {
        blankAfterText = i;
      }
    }
    if (blankAfterText > 0) cut = blankAfterText;
    lines.push_back(rest.left(cut));
    qsizetype next = cut;
    if (blankAfterText > 0) {
      while (next < rest.size() && isBlank(rest[next])) ++next;
    }
    rest = rest.mid(next);
    if (rest.isEmpty()) return lines;
  }
  lines.push_back(rest);
  return lines;
}

// The text of a label, wrapped to its width and cut at its edges. Lines follow each other
// one em apart, as the classic labels set these faces, whatever leading the IPA faces
// bring; so text and the lines drawn under it keep their places.
void drawLabelText(QPainter& p, const QRect& r, const QString& text, const QFont& font,
                   int alignment) {
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.setFont(font);
  const QFontMetricsF metrics(font, p.device());
  const qreal pitch = std::max(1, font.pixelSize());
  qreal y = r.top();
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    for (const QString& line : wrapParagraph(paragraph, metrics, r.width())) {
      if (y >= r.bottom()) break;
      qreal x = r.left();
      const qreal advance = metrics.horizontalAdvance(line);
      if (alignment & Qt::AlignRight) x = r.left() + r.width() - advance;
      if (alignment & Qt::AlignHCenter) x = r.left() + (r.width() - advance) / 2;
      p.drawText(QPointF(x, y + metrics.ascent()), line);
      y += pitch;
    }
  }
  p.restore();
}

// Labels, lines and shapes of one container on the container's surface. Among themselves
// they stack like the windowed controls: the earlier in design order (or the one brought to
// the front) lies on top, so they are painted from the back.
void paintLightweightsOf(QPainter& p, const toolkit::Form& form, const std::string& container,
                       int containerIndex) {
  p.setRenderHint(QPainter::Antialiasing, false);
  std::vector<const Control*> painted;
  for (const auto& owned : form.controls()) {
    const Control& c = *owned;
    if (toolkit::isWindowed(c.kind) || c.container != container ||
        c.containerIndex != containerIndex) {
      continue;
    }
    painted.push_back(&c);
  }
  std::stable_sort(painted.begin(), painted.end(),
                   [](const Control* a, const Control* b) { return a->zOrder > b->zOrder; });
  for (const Control* lightweight : painted) {
    const Control& c = *lightweight;
    if (c.kind == ControlKind::Line) {
      QPen pen(qcolor(c.borderColor.value_or(0x000000)));
      pen.setWidth(std::max(1, c.borderWidth));
      p.setPen(pen);
      p.drawLine(px(c.x1), px(c.y1), px(c.x2), px(c.y2));
      continue;
    }
    const QRect r(px(c.left), px(c.top), px(c.width), px(c.height));
    if (c.kind == ControlKind::Shape) {
      QBrush brush = Qt::NoBrush;
      if (c.fillColor) {
        brush = QBrush(qcolor(*c.fillColor));
      } else if (c.opaque && c.backColor) {
        brush = QBrush(qcolor(*c.backColor));
      }
      QPen pen = c.borderStyle == 0 ? QPen(Qt::NoPen)
                                    : QPen(qcolor(c.borderColor.value_or(0x000000)),
                                           std::max(1, c.borderWidth));
      p.setPen(pen);
      p.setBrush(brush);
      const QRect inner = r.adjusted(0, 0, -1, -1);
      switch (c.shape) {
        case toolkit::ShapeKind::Oval:
        case toolkit::ShapeKind::Circle:
          p.setRenderHint(QPainter::Antialiasing, true);
          p.drawEllipse(inner);
          p.setRenderHint(QPainter::Antialiasing, false);
          break;
        case toolkit::ShapeKind::RoundedRectangle:
        case toolkit::ShapeKind::RoundedSquare:
          p.setRenderHint(QPainter::Antialiasing, true);
          p.drawRoundedRect(inner, 12, 12);
          p.setRenderHint(QPainter::Antialiasing, false);
          break;
        default:
          p.drawRect(inner);
      }
      p.setBrush(Qt::NoBrush);
      continue;
    }
    // A label.
    if (c.opaque) p.fillRect(r, qcolor(c.backColor.value_or(form.backColor)));
    if (c.borderStyle == 1) {
      p.setPen(QColor(0, 0, 0));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setPen(qcolor(c.foreColor.value_or(0x000000)));
    QString text = qs(c.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRect textRect = c.borderStyle == 1 ? r.adjusted(2, 2, -2, -2) : r;
    drawLabelText(p, textRect, text, qfont(fontOf(form, c)), alignmentFlags(c.alignment));
  }
}

// What a container draws of its own: its background, then its labels, lines and shapes.
struct ContainerContents {
  const toolkit::Form& form;
  std::string container;
  int containerIndex = -1;
  QColor background = Qt::white;

  void fill(QPainter& p, const QRect& r) const { p.fillRect(r, background); }
  void paintLightweights(QPainter& p) const {
    paintLightweightsOf(p, form, container, containerIndex);
  }
};

// The window itself and picture boxes: a surface with its own labels, lines and shapes.
class Surface : public QWidget {
 public:
  explicit Surface(ContainerContents contents, QWidget* parent = nullptr)
      : QWidget(parent), contents(std::move(contents)) {}
  ContainerContents contents;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    contents.fill(p, rect());
    contents.paintLightweights(p);
  }
};

// A frame: the classic group box with its caption set into the line, plus its own labels.
class FrameBox : public QGroupBox {
 public:
  explicit FrameBox(ContainerContents contents) : contents(std::move(contents)) {}
  ContainerContents contents;

 protected:
  void paintEvent(QPaintEvent* e) override {
    {
      QPainter p(this);
      contents.fill(p, rect());
    }
    QGroupBox::paintEvent(e);
    QPainter p(this);
    contents.paintLightweights(p);
  }
};

toolkit::KeyCode keyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return static_cast<toolkit::KeyCode>(112 + k - Qt::Key_F1);
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) {
    return static_cast<toolkit::KeyCode>(k);
  }
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return toolkit::key::Enter;
    case Qt::Key_Space:
      return toolkit::key::Space;
    case Qt::Key_Up:
      return toolkit::key::Up;
    case Qt::Key_Down:
      return toolkit::key::Down;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Backspace:
      return toolkit::key::Backspace;
    case Qt::Key_Escape:
      return toolkit::key::Escape;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_End:
      return 35;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_Shift:
      return toolkit::key::Shift;
    case Qt::Key_Control:
      return toolkit::key::Control;
    case Qt::Key_Alt:
      return toolkit::key::Alt;
    case Qt::Key_CapsLock:
      return 20;
    case Qt::Key_Insert:
      return 45;
    default:
      // Every key reaches the window's handler; one it has no name for comes as a code
      // that no handler acts on.
      return toolkit::keyCodeOf(u'!');
  }
}

toolkit::ShiftState shiftOf(const QKeyEvent& e) {
  int s = 0;
  if (e.modifiers() & Qt::ShiftModifier) s |= 1;
  if (e.modifiers() & Qt::ControlModifier) s |= 2;
  if (e.modifiers() & Qt::AltModifier) s |= 4;
  return static_cast<toolkit::ShiftState>(s);
}

// An X server sends a held key as release and press pairs, and Qt's X11 plugin tells such a
// repeat from a real release by looking for the press queued behind it. Another thread fills
// that queue, so now and then the press is not there yet: the release counts as real, and a
// held Space clicks a button at a repeat and again at the real release. Asked for detectable
// autorepeat, the server sends presses while the key is held and one release. Other platforms
// mark their repeats themselves.
void askForDetectableAutorepeat() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  // A request to an extension the server lacks would close the connection.
  const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
  if (xkb == nullptr || !xkb->present) return;
  constexpr std::uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const auto cookie =
      xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0);
  // A server that refuses the request or does not grant the flag sends held keys as before.
  // Its refusal is taken here, so that it does not reach Qt's error log.
  xcb_generic_error_t* error = nullptr;
  std::free(xcb_xkb_per_client_flags_reply(connection, cookie, &error));
  std::free(error);
}

}  // namespace

// The top-level widget of one loaded window, with a widget per windowed control.
class FormWidget final : public Surface {
 public:
  FormWidget(View& view, toolkit::Program& program, toolkit::Form& form)
      : Surface(ContainerContents{form, ""}), view_(view), program_(program), form_(form),
        loadCount_(form.loadCount()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    build();
  }

  toolkit::Form& form() const { return form_; }
  int loadCount() const { return loadCount_; }
  bool closing = false;

  QWidget* widgetOf(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
  }
  Control* controlOf(const QObject* w) const {
    for (const auto& [c, widget] : widgets_) {
      if (widget == w) return const_cast<Control*>(c);
    }
    return nullptr;
  }

  // A key for the focused multi-line text box while its text waits: one that only moves the
  // caret or the selection (or that the box ignores) waits with it and returns true; any
  // other first gives the box its text and the keys before it, then goes on as usual.
  bool holdBackKey(const Control& c, const QKeyEvent& key) {
    auto it = caches_.find(&c);
    if (it == caches_.end() || !it->second.textWaits) return false;
    if (!onlyMoves(key)) {
      giveWaitingText(c);
      return false;
    }
    it->second.keys.emplace_back(key.clone());
    return true;
  }

  // Input of another kind (an input method, a context menu) for a box whose text waits.
  void giveWaitingTextTo(const QObject* widget) {
    for (const auto& [c, w] : widgets_) {
      if (w == widget || w->isAncestorOf(qobject_cast<const QWidget*>(widget))) {
        auto it = caches_.find(c);
        if (it != caches_.end() && it->second.textWaits) giveWaitingText(*c);
      }
    }
  }

  void syncFromModel() {
    setWindowTitle(qs(form_.caption));
    contents.background = qcolor(form_.backColor);
    // The window's size is its outer size: a classic frame of 4 pixels on each side and a
    // title bar of 18 pixels, which the desktop draws around what we draw.
    const QSize client(px(form_.width - 120), px(form_.height - 390));
    if (client.isValid() && size() != client) setFixedSize(client);
    if (!isVisible()) move(px(form_.left), px(form_.top));
    for (const auto& owned : form_.controls()) syncControl(*owned);
    syncStacking();
    for (const auto& owned : form_.controls()) syncMultiLineText(*owned);
    update();
    for (auto* s : findChildren<Surface*>()) s->update();
    for (auto* f : findChildren<FrameBox*>()) f->update();
    if (Control* focused = form_.focused()) {
      if (QWidget* w = widgetOf(*focused); w != nullptr && !w->hasFocus()) {
        w->setFocus(Qt::OtherFocusReason);
      }
    }
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    if (!closing && form_.isLoaded()) {
      // Closing a window from its frame unloads it.
      program_.unload(form_);
      view_.sync();
    }
    e->accept();
  }

 private:
  struct Cache {
    QRect geometry;
    toolkit::Font font;
    std::optional<toolkit::Color> fore, back;
    std::uint64_t itemsGeneration = 0;  // of a list box: the lines its widget shows
    std::size_t itemsShown = 0;
    // Of a multi-line text box: the text it was given (or the pupil made). While the box is
    // covered it is given that text in name only: its widget holds an older one, and the keys
    // that only move in it wait in `keys` until the widget gets the text.
    toolkit::Text text;
    bool textWaits = false;
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    bool fresh = true;
  };

  void build() {
    for (const auto& owned : form_.controls()) {
      const Control& c = *owned;
      if (!toolkit::isWindowed(c.kind)) continue;
      QWidget* w = nullptr;
      switch (c.kind) {
        case ControlKind::TextBox:
          if (c.multiLine) {
            auto* edit = new QPlainTextEdit(this);
            edit->setVerticalScrollBarPolicy(c.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAsNeeded);
            edit->setTabChangesFocus(true);
            connect(edit, &QPlainTextEdit::textChanged, edit, [this, edit] {
              if (Control* ctl = controlOf(edit)) {
                caches_[ctl].text = ts(edit->toPlainText());
                program_.textEdited(*ctl, caches_[ctl].text,
                                    static_cast<std::size_t>(edit->textCursor().position()));
              }
            });
            w = edit;
          } else {
            auto* edit = new QLineEdit(this);
            connect(edit, &QLineEdit::textEdited, edit, [this, edit](const QString& text) {
              Control* ctl = controlOf(edit);
              if (ctl == nullptr) return;
              // The caret stands where the edit ended: after the pasted text.
              const std::size_t caret =
                  program_.textEdited(*ctl, ts(text), static_cast<std::size_t>(edit->cursorPosition()));
              // Of pasted lines the box keeps the first; the caret stays after what it kept.
              if (const QString kept = qs(ctl->text); kept != text) {
                edit->setText(kept);
                edit->setCursorPosition(static_cast<int>(caret));
              }
            });
            w = edit;
          }
          break;
        case ControlKind::ListBox: {
          auto* list = new QListWidget(this);
          list->setUniformItemSizes(true);
          list->setTextElideMode(Qt::ElideNone);
          connect(list, &QListWidget::currentRowChanged, list, [this, list](int row) {
            if (Control* ctl = controlOf(list)) ctl->listIndex = row;
          });
          w = list;
          break;
        }
        case ControlKind::CommandButton: {
          auto* button = new QPushButton(this);
          button->setAutoDefault(false);
          connect(button, &QPushButton::clicked, button, [this, button] {
            if (Control* ctl = controlOf(button)) {
              program_.click(*ctl);
              view_.sync();
            }
          });
          w = button;
          break;
        }
        case ControlKind::Frame: {
          auto* frame = new FrameBox(ContainerContents{form_, c.name, c.index});
          frame->setParent(this);
          frame->setFocusPolicy(Qt::NoFocus);
          w = frame;
          break;
        }
        default: {
          auto* surface = new Surface(ContainerContents{form_, c.name, c.index}, this);
          surface->setFocusPolicy(Qt::NoFocus);
          w = surface;
          break;
        }
      }
      if (toolkit::canTakeFocus(c.kind)) w->setFocusPolicy(Qt::StrongFocus);
      w->setObjectName(QString::fromStdString(c.name));
      widgets_[&c] = w;
      caches_[&c] = Cache{};
    }
    // Controls inside frames and picture boxes move into their container.
    for (const auto& [c, w] : widgets_) {
      if (c->container.empty()) continue;
      for (const auto& [other, ow] : widgets_) {
        if (other->name == c->container && other->index == c->containerIndex) w->setParent(ow);
      }
    }
    for (const auto& [c, w] : widgets_) w->show();
  }

  void syncControl(const Control& c) {
    QWidget* w = widgetOf(c);
    if (w == nullptr) return;
    Cache& cache = caches_[&c];
    const QRect geometry(px(c.left), px(c.top), px(c.width), px(c.height));
    if (cache.fresh || cache.geometry != geometry) w->setGeometry(geometry);
    const toolkit::Font& font = fontOf(form_, c);
    if (cache.fresh || !(cache.font == font)) {
      w->setFont(qfont(font));
      if (c.kind == ControlKind::ListBox) {
        // Rows as high as the list's own line height, so whole lines fill it.
        w->setStyleSheet(QStringLiteral("QListWidget::item { height: %1px; padding: 0px; }")
                             .arg(px(toolkit::listLineHeight(font))));
      }
    }
    if (cache.fresh || cache.fore != c.foreColor || cache.back != c.backColor) applyColours(c, w);
    cache.geometry = geometry;
    cache.font = font;
    cache.fore = c.foreColor;
    cache.back = c.backColor;

    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (const QString text = qs(c.text); edit->text() != text) edit->setText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
      if (const QString text = qs(c.text); button->text() != text) button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      if (const QString text = qs(c.text); frame->title() != text) frame->setTitle(text);
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
      // Lines are only added at the end or cleared: only the new ones go to the widget.
      const toolkit::ListItems& items = c.items;
      if (cache.fresh || cache.itemsGeneration != items.generation() || cache.itemsShown > items.size()) {
        const QSignalBlocker block(list);
        list->clear();
        cache.itemsGeneration = items.generation();
        cache.itemsShown = 0;
      }
      if (items.size() > cache.itemsShown) {
        const QSignalBlocker block(list);
        QStringList lines;
        lines.reserve(static_cast<qsizetype>(items.size() - cache.itemsShown));
        for (std::size_t i = cache.itemsShown; i < items.size(); ++i) lines.push_back(qs(items[i]));
        list->addItems(lines);
        cache.itemsShown = items.size();
      }
      if (list->currentRow() != c.listIndex) {
        const QSignalBlocker block(list);
        list->setCurrentRow(c.listIndex);
      }
    }
    cache.fresh = false;
  }

  // A multi-line text box is given the window's text when it takes the focus or comes in
  // sight. Only a box the pupil can see (in its container's area, with no windowed control
  // above covering it) lays the text out in its widget: the long running text under the
  // result list would keep the pupil waiting at every key for lines nobody sees.
  void syncMultiLineText(const Control& c) {
    auto* edit = qobject_cast<QPlainTextEdit*>(widgetOf(c));
    if (edit == nullptr) return;
    Cache& cache = caches_[&c];
    const bool seen = inSight(c, *edit);
    if (cache.text != c.text && (form_.focused() == &c || seen)) {
      cache.text = c.text;
      cache.textWaits = true;
      cache.keys.clear();  // they moved in the text it had before
    }
    if (cache.textWaits && seen) giveWaitingText(c);
  }

  static bool onlyMoves(const QKeyEvent& key) {
    static constexpr QKeySequence::StandardKey moves[] = {
        QKeySequence::MoveToNextChar,       QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,       QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToNextLine,       QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToNextPage,       QKeySequence::MoveToPreviousPage,
        QKeySequence::MoveToStartOfLine,    QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfBlock,   QKeySequence::MoveToEndOfBlock,
        QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,       QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,       QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,       QKeySequence::SelectPreviousLine,
        QKeySequence::SelectNextPage,       QKeySequence::SelectPreviousPage,
        QKeySequence::SelectStartOfLine,    QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfBlock,   QKeySequence::SelectEndOfBlock,
        QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectAll,            QKeySequence::Deselect};
    static constexpr QKeySequence::StandardKey edits[] = {
        QKeySequence::Copy,  QKeySequence::Cut,  QKeySequence::Paste, QKeySequence::Undo,
        QKeySequence::Redo,  QKeySequence::Delete, QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator};
    for (QKeySequence::StandardKey k : moves) {
      if (key.matches(k)) return true;
    }
    for (QKeySequence::StandardKey k : edits) {
      if (key.matches(k)) return false;
    }
    switch (key.key()) {
      case Qt::Key_Backspace:
      case Qt::Key_Menu:
      case Qt::Key_Direction_L:
      case Qt::Key_Direction_R:
        return false;
      default:
        break;
    }
    // A key that types nothing (Shift, F5, Escape, Ctrl with a letter of no edit) is ignored
    // by the box; one that types a character changes its text.
    return key.text().isEmpty() || !key.text().front().isPrint();
  }

  // Lays the text out in the box's widget, then plays the keys that waited with it, in order.
  void giveWaitingText(const Control& c) {
    auto* edit = qobject_cast<QPlainTextEdit*>(widgetOf(c));
    Cache& cache = caches_[&c];
    {
      const QSignalBlocker block(edit);
      edit->setPlainText(qs(cache.text));
    }
    cache.textWaits = false;
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    keys.swap(cache.keys);
    view_.playKeys(edit, keys);
  }

  bool inSight(const Control& c, const QWidget& w) const {
    const QRect r = w.geometry();
    if (!w.parentWidget()->rect().intersects(r)) return false;
    for (const Control* above : form_.stackedChildren(c.container, c.containerIndex)) {
      if (above == &c) break;
      const QWidget* aw = widgetOf(*above);
      if (aw != nullptr && aw->geometry().contains(r)) return false;
    }
    return true;
  }

  void applyColours(const Control& c, QWidget* w) {
    if (c.kind == ControlKind::CommandButton) {
      QString css = QStringLiteral("QPushButton { border: 1px solid #6f6f6f; padding: 0px;");
      if (c.backColor) css += QStringLiteral(" background-color: %1;").arg(qcolor(*c.backColor).name());
      if (c.foreColor) css += QStringLiteral(" color: %1;").arg(qcolor(*c.foreColor).name());
      css += QStringLiteral(" } QPushButton:focus { border: 2px solid #202020; }");
      // Held down by Space or the mouse, the button shows itself pushed in.
      css += QStringLiteral(" QPushButton:pressed { border-style: inset; padding: 2px 0px 0px 2px; }");
      w->setStyleSheet(css);
      return;
    }
    if (auto* surface = dynamic_cast<Surface*>(w)) {
      surface->contents.background = qcolor(c.backColor.value_or(0xFFFFFF));
    } else if (auto* frame = dynamic_cast<FrameBox*>(w)) {
      frame->contents.background = qcolor(c.backColor.value_or(form_.backColor));
    }
    QPalette pal = w->palette();
    if (c.foreColor) {
      pal.setColor(QPalette::Text, qcolor(*c.foreColor));
      pal.setColor(QPalette::WindowText, qcolor(*c.foreColor));
    }
    if (c.backColor) pal.setColor(QPalette::Base, qcolor(*c.backColor));
    w->setPalette(pal);
  }

  void syncStacking() {
    std::vector<std::pair<std::string, int>> containers{{"", -1}};
    for (const auto& owned : form_.controls()) {
      if (owned->kind == ControlKind::Frame || owned->kind == ControlKind::PictureBox) {
        containers.emplace_back(owned->name, owned->index);
      }
    }
    for (const auto& [container, index] : containers) {
      const auto stack = form_.stackedChildren(container, index);
      // Raise from the back to the front, so the front-most ends on top.
      for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (QWidget* w = widgetOf(**it)) w->raise();
      }
    }
  }

  View& view_;
  toolkit::Program& program_;
  toolkit::Form& form_;
  int loadCount_;
  std::map<const Control*, QWidget*> widgets_;
  std::map<const Control*, Cache> caches_;
};

void installFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
}

void showMessageBox(const toolkit::Text& message) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("ワードみつけ隊 ソフト"), qs(message),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

View::View(toolkit::Program& program) : program_(program) {
  askForDetectableAutorepeat();
  qApp->installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

View::~View() {
  qApp->removeEventFilter(this);
  for (auto& [form, widget] : windows_) widget->closing = true;
  windows_.clear();
}

void View::sync() {
  if (syncing_) return;
  syncing_ = true;
  const auto& shown = program_.ended() ? std::vector<toolkit::Form*>{} : program_.shownForms();
  // Close the widgets of windows that were unloaded (or loaded anew since).
  for (auto it = windows_.begin(); it != windows_.end();) {
    const bool stillShown =
        std::find(shown.begin(), shown.end(), it->first) != shown.end() &&
        it->first->loadCount() == it->second->loadCount();
    if (stillShown) {
      ++it;
      continue;
    }
    FormWidget* old = it->second.release();
    old->closing = true;
    old->hide();
    old->deleteLater();
    it = windows_.erase(it);
  }
  for (toolkit::Form* form : shown) {
    auto& widget = windows_[form];
    if (!widget) widget = std::make_unique<FormWidget>(*this, program_, *form);
    widget->syncFromModel();
    if (!widget->isVisible()) widget->show();
  }
  if (toolkit::Form* active = program_.activeForm()) {
    FormWidget* w = windows_[active].get();
    if (!w->isActiveWindow()) {
      w->raise();
      w->activateWindow();
    }
    w->syncFromModel();  // the focus, now that the window is active
  }
  syncing_ = false;
  if (program_.ended()) QCoreApplication::exit(program_.exitCode());
}

QWidget* View::windowOf(const std::string& formName) const {
  for (const auto& [form, widget] : windows_) {
    if (form->name() == formName) return widget.get();
  }
  return nullptr;
}

QWidget* View::widgetOf(const toolkit::Control& control) const {
  for (const auto& [form, widget] : windows_) {
    if (QWidget* w = widget->widgetOf(control)) return w;
  }
  return nullptr;
}

void View::playKey(QWidget* target, QKeyEvent& key) {
  const bool wasForwarding = forwarding_;
  forwarding_ = true;
  QCoreApplication::sendEvent(target, &key);
  forwarding_ = wasForwarding;
}

void View::playKeys(QWidget* target, const std::vector<std::unique_ptr<QKeyEvent>>& keys) {
  for (const auto& key : keys) playKey(target, *key);
}

FormWidget* View::formWidgetOf(QObject* object) const {
  auto* w = qobject_cast<QWidget*>(object);
  QWidget* top = w != nullptr ? w->window() : nullptr;
  for (const auto& [form, widget] : windows_) {
    if (widget.get() == top) return widget.get();
  }
  return nullptr;
}

void View::onFocusChanged(QWidget* now) {
  if (syncing_ || now == nullptr) return;
  FormWidget* fw = formWidgetOf(now);
  if (fw == nullptr || &fw->form() != program_.activeForm()) return;
  if (Control* c = fw->controlOf(now)) program_.focusChanged(*c);
}

bool View::eventFilter(QObject* watched, QEvent* event) {
  if (forwarding_) return false;
  if (event->type() == QEvent::InputMethod || event->type() == QEvent::ContextMenu) {
    if (FormWidget* fw = formWidgetOf(watched)) fw->giveWaitingTextTo(watched);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* w = qobject_cast<QWidget*>(watched);
  if (w == nullptr) return false;
  // A key not taken by a widget travels on to its parents: act on it once, where it began.
  QWidget* focus = QApplication::focusWidget();
  if (w != focus && !(focus == nullptr && w->isWindow())) return false;
  FormWidget* fw = formWidgetOf(w);
  if (fw == nullptr || &fw->form() != program_.activeForm()) return false;
  auto* key = static_cast<QKeyEvent*>(event);

  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
    program_.tab(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
    sync();
    return true;
  }
  const toolkit::KeyCode code = keyCodeOf(*key);

  // The window's own key handler first; then the key goes on to the focused control.
  const bool goesOn = program_.keyDown(code, shiftOf(*key));
  sync();
  if (!goesOn) return true;
  toolkit::Form* form = program_.activeForm();
  Control* focused = form != nullptr ? form->focused() : nullptr;
  if (focused == nullptr) return false;
  // Enter clicks a focused button on every press. Space goes on to the button's widget like
  // any other key: it pushes the button in, and the release clicks it, once however long the
  // key is held (a button that loses the focus before the release is not clicked).
  if (focused->kind == ControlKind::CommandButton && code == toolkit::key::Enter) {
    program_.click(*focused);
    sync();
    return true;
  }
  if (auto it = windows_.find(form); it != windows_.end() && it->second->holdBackKey(*focused, *key)) {
    return true;
  }
  // The key goes on to the focused control's widget, delivered from here. A key that widget
  // leaves (a line edit leaves Enter) travels on to its parents inside this delivery, where it
  // is not taken for a new one: a message box that the handler opened and closed may have
  // left no widget with the focus for a moment, and the key must not act twice. A copy goes,
  // so that the original stays accepted and Qt takes it no further.
  QWidget* target = widgetOf(*focused);
  if (target == nullptr) return false;
  const std::unique_ptr<QKeyEvent> copy(key->clone());
  playKey(target, *copy);
  return true;
}

}  // namespace qtview
