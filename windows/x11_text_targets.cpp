#include "windows/x11_text_targets.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "windows/qt_cp1252.h"

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(
          c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : XCB_ATOM_NONE;
}

class TTextTargets : public QAbstractNativeEventFilter {
 public:
  explicit TTextTargets(xcb_connection_t* c)
      : Connection(c),
        Text(Atom(c, "TEXT")),
        Clipboard(Atom(c, "CLIPBOARD")),
        Targets(Atom(c, "TARGETS")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) return false;
    const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
    const bool targets = request->target == Targets;
    if (!targets && request->target != XCB_ATOM_STRING &&
        (Text == XCB_ATOM_NONE || request->target != Text))
      return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QClipboard::Mode mode;
    if (request->selection == Clipboard && clipboard->ownsClipboard())
      mode = QClipboard::Clipboard;
    else if (request->selection == XCB_ATOM_PRIMARY && clipboard->ownsSelection())
      mode = QClipboard::Selection;
    else
      return false;  // not ours: Qt answers
    const QMimeData* mime = clipboard->mimeData(mode);
    // Text alone: Qt lists the targets of images and addresses itself.
    if (targets && (!mime || mime->hasImage() || mime->hasUrls())) return false;
    const std::optional<std::string> bytes = Bytes(mime);
    // An old client names no property: the target stands for it.
    const xcb_atom_t property = request->property != XCB_ATOM_NONE ? request->property
                                                                   : request->target;
    if (targets) {
      const std::vector<xcb_atom_t> atoms = TargetsOf(*mime, bytes.has_value());
      xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                          XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()), atoms.data());
    } else if (bytes) {
      xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request->requestor, property,
                          XCB_ATOM_STRING, 8, static_cast<uint32_t>(bytes->size()),
                          bytes->data());
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request->time;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = targets || bytes ? property : XCB_ATOM_NONE;
    xcb_send_event(Connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(Connection);
    return true;
  }

 private:
  // The 8-bit form of the text: its Windows-1252 bytes, each private-use
  // twin as its code. None for a text without one, and none where a code
  // would be lost: a program pasting 8-bit text reads 173 as the soft
  // hyphen, which text engines hide (a Code 128 check character).
  static std::optional<std::string> Bytes(const QMimeData* mime) {
    if (!mime || !mime->hasText()) return std::nullopt;
    std::optional<std::string> bytes = ToCp1252(mime->text());
    if (bytes && bytes->find('\xAD') != std::string::npos) return std::nullopt;
    return bytes;
  }

  // What Qt lists for the formats, STRING and TEXT only where they are
  // served.
  std::vector<xcb_atom_t> TargetsOf(const QMimeData& mime, bool eightBit) const {
    std::vector<xcb_atom_t> atoms;
    for (const QString& format : mime.formats()) {
      atoms.push_back(Atom(Connection, format.toLatin1().constData()));
      if (format == u"text/plain") {
        atoms.push_back(Atom(Connection, "UTF8_STRING"));
        if (eightBit) {
          atoms.push_back(XCB_ATOM_STRING);
          atoms.push_back(Text);
        }
      }
    }
    for (const char* name : {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"})
      atoms.push_back(Atom(Connection, name));
    return atoms;
  }

  xcb_connection_t* Connection;
  xcb_atom_t Text;
  xcb_atom_t Clipboard;
  xcb_atom_t Targets;
};

}  // namespace

void ServeCp1252TextTargets() {
  static bool installed = false;
  if (installed || !qGuiApp) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  installed = true;
  // Lives as long as the program.
  static TTextTargets filter(x11->connection());
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}
