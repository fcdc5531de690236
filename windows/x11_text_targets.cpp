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
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

class TTextTargets : public QAbstractNativeEventFilter {
 public:
  explicit TTextTargets(xcb_connection_t* c)
      : Connection(c),
        Text(Atom(c, "TEXT")),
        Clipboard(Atom(c, "CLIPBOARD")),
        Targets(Atom(c, "TARGETS")),
        Multiple(Atom(c, "MULTIPLE")),
        Utf8(Atom(c, "UTF8_STRING")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) return false;
    const auto* request = reinterpret_cast<const xcb_selection_request_event_t*>(event);
    const bool targets = request->target == Targets;
    const bool multiple = Multiple != XCB_ATOM_NONE && request->target == Multiple;
    if (!targets && !multiple && !EightBit(request->target)) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    QClipboard::Mode mode;
    if (request->selection == Clipboard && clipboard->ownsClipboard())
      mode = QClipboard::Clipboard;
    else if (request->selection == XCB_ATOM_PRIMARY && clipboard->ownsSelection())
      mode = QClipboard::Selection;
    else
      return false;  // not ours: Qt answers
    const QMimeData* mime = clipboard->mimeData(mode);
    // Text alone: Qt answers for images and addresses itself, and where
    // there is nothing to give.
    if (!mime || ((targets || multiple) && (mime->hasImage() || mime->hasUrls()))) return false;
    const std::optional<std::string> bytes = Bytes(mime);
    bool answered;
    xcb_atom_t property;
    if (multiple) {
      // Qt answers a list without STRING and TEXT as it answers each alone.
      std::optional<std::vector<xcb_atom_t>> pairs = Pairs(*request);
      if (!pairs) return false;
      bool eightBit = false;
      for (std::size_t i = 0; i + 1 < pairs->size(); i += 2) eightBit |= EightBit((*pairs)[i]);
      if (!eightBit) return false;
      AnswerEach(*request, *mime, bytes, *pairs);
      answered = true;
      property = request->property;
    } else {
      // An old client names no property: the target stands for it.
      property = request->property != XCB_ATOM_NONE ? request->property : request->target;
      answered = Answer(request->requestor, request->target, property, *mime, bytes);
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request->time;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = answered ? property : xcb_atom_t{XCB_ATOM_NONE};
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

  bool EightBit(xcb_atom_t target) const {
    return target == XCB_ATOM_STRING || (Text != XCB_ATOM_NONE && target == Text);
  }

  // Writes what `target` holds to `property` of `requestor`, as a request
  // for that target alone gets it: TARGETS, STRING and TEXT answered here,
  // UTF8_STRING and the MIME types as Qt answers them (the data of the
  // format, typed by the target). False where the target is not offered,
  // or too long for one request.
  bool Answer(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property,
              const QMimeData& mime, const std::optional<std::string>& bytes) const {
    if (target == Targets) {
      const std::vector<xcb_atom_t> atoms = TargetsOf(mime, bytes.has_value());
      xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, requestor, property,
                          XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()), atoms.data());
      return true;
    }
    QByteArray data;
    xcb_atom_t type = target;
    if (EightBit(target)) {
      if (!bytes) return false;
      data = QByteArray::fromStdString(*bytes);
      type = XCB_ATOM_STRING;
    } else {
      const QString format = target == Utf8 ? QStringLiteral("text/plain") : Name(target);
      if (format.isEmpty() || !mime.formats().contains(format)) return false;
      data = mime.data(format);
    }
    // Longer data would need an incremental transfer.
    const std::size_t limit = 4 * std::size_t(xcb_get_maximum_request_length(Connection)) - 64;
    if (std::size_t(data.size()) > limit) return false;
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                        static_cast<uint32_t>(data.size()), data.constData());
    return true;
  }

  // The (target, property) pairs of a MULTIPLE request, from the
  // requestor's property; none where that is missing or malformed.
  std::optional<std::vector<xcb_atom_t>> Pairs(const xcb_selection_request_event_t& request) const {
    if (request.property == XCB_ATOM_NONE) return std::nullopt;
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(Connection,
                               xcb_get_property(Connection, 0, request.requestor, request.property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type == XCB_ATOM_NONE) return std::nullopt;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_atom_t>(atoms, atoms + xcb_get_property_value_length(reply.get()) / 4);
  }

  // Each pair of a MULTIPLE request answered as the request for its target
  // alone is; a pair not answered gets None as its property, written back
  // to the list, as the ICCCM asks. TIMESTAMP, which Qt keeps to itself,
  // is among those.
  void AnswerEach(const xcb_selection_request_event_t& request, const QMimeData& mime,
                  const std::optional<std::string>& bytes, std::vector<xcb_atom_t>& pairs) const {
    bool refused = false;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      if (pairs[i + 1] != XCB_ATOM_NONE &&
          Answer(request.requestor, pairs[i], pairs[i + 1], mime, bytes))
        continue;
      pairs[i + 1] = XCB_ATOM_NONE;
      refused = true;
    }
    if (refused)
      xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                          Atom(Connection, "ATOM_PAIR"), 32,
                          static_cast<uint32_t>(pairs.size()), pairs.data());
  }

  QString Name(xcb_atom_t atom) const {
    const std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
        xcb_get_atom_name_reply(Connection, xcb_get_atom_name(Connection, atom), nullptr),
        &std::free);
    return reply ? QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                       xcb_get_atom_name_name_length(reply.get()))
                 : QString();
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
  xcb_atom_t Multiple;
  xcb_atom_t Utf8;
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
