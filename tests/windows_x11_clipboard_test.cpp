// The X11 clipboard as another program reads it: every target that the two
// copy buttons offer, fetched through a connection of its own to the X
// server, set in the face (plain text by Pango, rich text by LibreOffice
// Writer) and read back by ZXing-C++. STRING and TEXT carry the
// Windows-1252 bytes of the barcode string.
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "tests/font_environment.h"
#include "tests/scan.h"
#include "tests/windows_x11_fixture.h"

namespace {

using ZXing::BarcodeFormat;

// Another X client: its own connection and window, asking for the
// clipboard's targets as a pasting program does.
class TOtherClient {
 public:
  TOtherClient() : C(xcb_connect(nullptr, nullptr)) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(C)).data;
    W = xcb_generate_id(C);
    xcb_create_window(C, XCB_COPY_FROM_PARENT, W, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_flush(C);
  }
  ~TOtherClient() { xcb_disconnect(C); }
  TOtherClient(const TOtherClient&) = delete;
  TOtherClient& operator=(const TOtherClient&) = delete;

  xcb_atom_t Atom(const std::string& name) const {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            C, xcb_intern_atom(C, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
  std::string Name(xcb_atom_t atom) const {
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> reply(
        xcb_get_atom_name_reply(C, xcb_get_atom_name(C, atom), nullptr), &std::free);
    return reply ? std::string(xcb_get_atom_name_name(reply.get()),
                               static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())))
                 : std::string();
  }

  // The clipboard converted to `target`; std::nullopt where the owner
  // refuses it. The program's event loop runs meanwhile, to answer.
  std::optional<QByteArray> Read(const std::string& target) {
    return Convert(target, Atom("BARFONT_PASTE"));
  }

  // The clipboard converted to `target` into `property` of this client's
  // window, which then holds the owner's answer.
  std::optional<QByteArray> Convert(const std::string& target, xcb_atom_t property) {
    xcb_convert_selection(C, W, Atom("CLIPBOARD"), Atom(target), property, XCB_CURRENT_TIME);
    xcb_flush(C);
    std::optional<xcb_atom_t> got;
    const bool answered = QTest::qWaitFor(
        [&] {
          while (xcb_generic_event_t* event = xcb_poll_for_event(C)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
              got = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property;
            std::free(event);
          }
          return got.has_value();
        },
        3000);
    if (!answered || *got == XCB_ATOM_NONE) return std::nullopt;
    return Property(property);
  }

  // The property of this client's window, deleted once read.
  std::optional<QByteArray> Property(xcb_atom_t property) {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            C, xcb_get_property(C, 1, W, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr),
        &std::free);
    if (!reply || reply->type == XCB_ATOM_NONE) return std::nullopt;
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
  }

  // The clipboard converted to each of `targets` by one MULTIPLE request:
  // for each, its data, or std::nullopt where the owner refused it.
  std::vector<std::optional<QByteArray>> ReadMultiple(const std::vector<std::string>& targets) {
    std::vector<xcb_atom_t> pairs;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      pairs.push_back(Atom(targets[i]));
      pairs.push_back(Atom("BARFONT_PART" + std::to_string(i)));
    }
    const xcb_atom_t list = Atom("BARFONT_MULTIPLE");
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, W, list, Atom("ATOM_PAIR"), 32,
                        static_cast<uint32_t>(pairs.size()), pairs.data());
    std::vector<std::optional<QByteArray>> parts(targets.size());
    const std::optional<QByteArray> answered = Convert("MULTIPLE", list);
    if (!answered) return parts;
    // The owner puts None where it refused a target.
    for (std::size_t i = 0; i < targets.size(); ++i) {
      xcb_atom_t property;
      std::memcpy(&property, answered->constData() + 8 * i + 4, 4);
      if (property != XCB_ATOM_NONE) parts[i] = Property(property);
    }
    return parts;
  }

  std::vector<std::string> Targets() {
    std::vector<std::string> names;
    const std::optional<QByteArray> atoms = Read("TARGETS");
    if (!atoms) return names;
    for (qsizetype i = 0; i + 4 <= atoms->size(); i += 4) {
      xcb_atom_t atom;
      std::memcpy(&atom, atoms->constData() + i, 4);
      names.push_back(Name(atom));
    }
    return names;
  }

 private:
  xcb_connection_t* C;
  xcb_window_t W = 0;
};


bool RunTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
         const QString& in = {}) {
  QProcess p;
  p.setProcessEnvironment(env);
  if (!in.isEmpty()) p.setWorkingDirectory(in);
  p.start(program, args);
  return p.waitForFinished(180000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

struct TTargetCase {
  const char* Name;
  QPushButton* const TAuswahl::*Opener;
  QRadioButton* const TForm128::*Variant;  // nullptr: as it is
  const char* Entry;
  BarcodeFormat Format;
  const char* Decoded;
  std::optional<TSymbology> Weitere = std::nullopt;  // the row in "Weitere Codes"
};

// Codes 32 and 34, 160 and 173 in the strings; a symbol of several lines.
const TTargetCase kTargetCases[] = {
    {"code39", &TAuswahl::code39, nullptr, "ABC-12 $/+%", BarcodeFormat::Code39, "ABC-12 $/+%"},
    // pair 90 is code 160; the quote starts and stops the symbol
    {"itf", &TAuswahl::code25, nullptr, "901234", BarcodeFormat::ITF, "901234"},
    // check character 173, the soft hyphen
    {"code128", &TAuswahl::Code128, &TForm128::c128b, "AB", BarcodeFormat::Code128, "AB"},
    // version 2 at M: 25 modules and the quiet zones, 9 lines of cells;
    // beyond Latin-1 in its text forms only
    {"qr", &TAuswahl::Weitere, nullptr, "https://example.com/Gr\xFC\xDF""e?n=12345",
     BarcodeFormat::QRCode, "https://example.com/Gr\xC3\xBC\xC3\x9F""e?n=12345", TSymbology::Qr},
};

TEST_F(X11Test, EveryClipboardTargetOfBothCopiesScans) {
  ASSERT_EQ(BarcodeFontsLoaded(), kBarcodeFontCount);
  const QString pango = QStandardPaths::findExecutable(QStringLiteral("pango-view"));
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  ASSERT_FALSE(pango.isEmpty()) << "needs pango-view (pango1.0-tools)";
  ASSERT_FALSE(soffice.isEmpty() || pdftoppm.isEmpty()) << "needs soffice and pdftoppm";
  QTemporaryDir dir;
  const QProcessEnvironment env = FontEnvironment(dir);
  TOtherClient other;

  struct TSet {
    std::string Label;  // the file
    const TTargetCase* Case;
    std::string Face;
    int PointSize;
  };
  std::vector<TSet> documents;  // set by Writer after the loop
  int n = 0;
  for (const TTargetCase& c : kTargetCases) {
    if (c.Variant) (P->Form128.*c.Variant)->setChecked(true);
    if (c.Weitere) {
      ASSERT_TRUE(P->FormWeitere.ChooseSymbology(*c.Weitere));
    }
    OpenWith(P->Auswahl.*c.Opener, c.Entry);
    auto* w = dynamic_cast<TBarcodeWindow*>(QApplication::activeWindow());
    ASSERT_NE(w, nullptr) << c.Name;
    const std::string face(w->Shown().FontName);
    const std::string bar = w->Shown().BarText;
    // The symbol's lines in a text copy: a 2D symbol's rows, else one.
    const int lines = 1 + static_cast<int>(std::count(bar.begin(), bar.end(), '\n'));
    for (QPushButton* button : {w->CopyBarcodeButton, w->CopyStringButton}) {
      Click(button);
      const std::string copy = std::string(c.Name) + (button == w->CopyBarcodeButton ? "_barcode" : "_string");
      // One MULTIPLE request for every data target answers each as its
      // request alone does (TIMESTAMP, which Qt keeps, aside).
      std::vector<std::string> data;
      for (const std::string& target : other.Targets())
        if (target != "MULTIPLE" && target != "TIMESTAMP" && target != "SAVE_TARGETS")
          data.push_back(target);
      data.push_back("STRING");  // asked for where it is not offered too
      const std::vector<std::optional<QByteArray>> together = other.ReadMultiple(data);
      for (std::size_t i = 0; i < data.size(); ++i)
        EXPECT_EQ(together[i], other.Read(data[i])) << copy << " " << data[i] << " in MULTIPLE";
      for (const std::string& target : other.Targets()) {
        if (target == "TARGETS" || target == "MULTIPLE" || target == "TIMESTAMP" ||
            target == "SAVE_TARGETS")
          continue;
        SCOPED_TRACE(copy + " " + target);
        const std::optional<QByteArray> bytes = other.Read(target);
        ASSERT_TRUE(bytes) << "offered but refused";
        const bool latin = target == "STRING" || target == "TEXT" || target == "COMPOUND_TEXT";
        std::cout << "target " << copy << " " << target << ":";
        for (char b : bytes->left(16)) std::printf(" %02x", static_cast<unsigned char>(b));
        std::cout << std::endl;
        if (latin) {
          // The barcode string's own bytes, then the rest of the copy.
          EXPECT_TRUE(bytes->startsWith(QByteArray::fromStdString(bar)));
        }
        if (target == "text/rtf" || target == "text/html") {
          const std::string base = copy + (target == "text/rtf" ? "_rtf" : "_html");
          const std::string label = base + (target == "text/rtf" ? ".rtf" : ".html");
          QFile out(dir.filePath(QString::fromStdString(label)));
          ASSERT_TRUE(out.open(QIODevice::WriteOnly));
          out.write(*bytes);
          documents.push_back({label, &c, face, 0});
          continue;
        }
        if (!latin && !target.starts_with("text/plain") && target != "UTF8_STRING") {
          ADD_FAILURE() << "a target this test does not know";
          continue;
        }
        // What a pasting program gets: Latin-1 or UTF-8, the symbol's lines.
        const QString text = latin ? QString::fromLatin1(*bytes) : QString::fromUtf8(*bytes);
        const QString png = dir.filePath(QStringLiteral("p%1.png").arg(n++));
        ASSERT_TRUE(RunTool(pango,
                        {QStringLiteral("-q"), QStringLiteral("--dpi=300"),
                         QStringLiteral("--margin=60"),
                         QStringLiteral("--font=%1, %2")
                             .arg(QString::fromStdString(face))
                             .arg(w->Shown().FontSize),
                         QStringLiteral("--output=") + png,
                         QStringLiteral("--text=") + text.section(u'\n', 0, lines - 1)},
                        env));
        const TScan scan = ScanImage(QImage(png), c.Format);
        EXPECT_TRUE(scan.Found) << "set by Pango, does not scan";
        EXPECT_EQ(scan.Text, c.Decoded);
      }
    }
    Click(w->Button1);
  }
  // The rich copies through Writer, each at its own sizes; HTML with the
  // filter Writer takes it from the clipboard with.
  ASSERT_FALSE(documents.empty()) << "no rich text offered";
  for (const char* kind : {".rtf", ".html"}) {
    QStringList files;
    for (const TSet& d : documents)
      if (d.Label.ends_with(kind)) files << dir.filePath(QString::fromStdString(d.Label));
    QStringList args{QStringLiteral("-env:UserInstallation=file://") +
                         dir.filePath(QStringLiteral("profile")),
                     QStringLiteral("--headless")};
    if (std::string_view(kind) == ".html") args << QStringLiteral("--infilter=HTML (StarWriter)");
    args << QStringLiteral("--convert-to") << QStringLiteral("pdf") << QStringLiteral("--outdir")
         << dir.path();
    ASSERT_TRUE(RunTool(soffice, args + files, env, dir.path()));
  }
  for (const TSet& d : documents) {
    SCOPED_TRACE(d.Label);
    const QString base = dir.filePath(QString::fromStdString(d.Label).section(u'.', 0, 0));
    ASSERT_TRUE(RunTool(pdftoppm,
                    {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                     QStringLiteral("-singlefile"), base + QStringLiteral(".pdf"), base},
                    env));
    const TScan scan = ScanImage(QImage(base + QStringLiteral(".png")), d.Case->Format);
    EXPECT_TRUE(scan.Found) << "set by Writer, does not scan";
    EXPECT_EQ(scan.Text, d.Case->Decoded);
  }
}

}  // namespace
