// The Calc add-in's front, the service Calc creates: every call goes on to
// the functions in barfont_calc.py as it came, with one change to its texts.
//
// Calc hands a cell's text to an add-in as UTF-16. LibreOffice's Python
// bridge turns it into a Python string through UTF-8 with '?' for what
// does not convert: a lone surrogate (UNICHAR(55296)) becomes "?" together
// with the character after it, "A"&UNICHAR(55296)&"B" reaches Python as
// "A?", and one at the end is dropped. No Python code can tell that from
// data typed so, and the cell would show the symbol of other data. Here,
// before the bridge, each lone surrogate U+D800 + n travels as U+10F800 + n
// (the last 2048 code points of plane 16, private use), which the add-in
// turns back into the surrogate for libbarfont, which refuses it by name.
//
// Generic over the functions: the calls arrive through XInvocation (an
// adapter of the same interfaces as the Python object's), so that a
// function added to barfont.idl and barfont_calc.py needs nothing here.
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XSingleServiceFactory.hpp>
#include <com/sun/star/lang/XTypeProvider.hpp>
#include <com/sun/star/script/XInvocation.hpp>
#include <com/sun/star/script/XInvocationAdapterFactory2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <cppuhelper/implbase1.hxx>
#include <cppuhelper/implementationentry.hxx>
#include <rtl/character.hxx>
#include <rtl/ustrbuf.hxx>
#include <uno/lbnames.h>

namespace {

using rtl::OUString;
using rtl::OUStringBuffer;
namespace uno = css::uno;
namespace script = css::script;

// The service Calc knows (CalcAddIns.xcu names it) and the Python
// implementation behind it.
constexpr char kImplementation[] = "barfont.calc.Functions";
constexpr char kPythonImplementation[] = "barfont.calc.PythonFunctions";
constexpr char kAddInService[] = "com.sun.star.sheet.AddIn";
// Where the lone surrogates travel; barfont_calc.py has the same number.
constexpr sal_uInt32 kSurrogateCarrier = 0x10F800;

// Whether text[i] is a surrogate that is not half of a pair.
bool LoneSurrogate(const OUString& text, sal_Int32 i) {
  const sal_Unicode u = text[i];
  if (rtl::isHighSurrogate(u)) return i + 1 == text.getLength() || !rtl::isLowSurrogate(text[i + 1]);
  if (rtl::isLowSurrogate(u)) return i == 0 || !rtl::isHighSurrogate(text[i - 1]);
  return false;
}

bool HasLoneSurrogate(const OUString& text) {
  for (sal_Int32 i = 0; i < text.getLength(); ++i)
    if (LoneSurrogate(text, i)) return true;
  return false;
}

OUString Carried(const OUString& text) {
  OUStringBuffer out(text.getLength() + 8);
  for (sal_Int32 i = 0; i < text.getLength(); ++i) {
    if (LoneSurrogate(text, i))
      out.appendUtf32(kSurrogateCarrier + (text[i] - 0xD800));
    else
      out.append(text[i]);
  }
  return out.makeStringAndClear();
}

// An argument as Calc passes it: a text, a number, nothing, or a range as
// rows of such values. Changed where a text holds a lone surrogate.
bool Carry(uno::Any& value) {
  if (value.getValueTypeClass() == uno::TypeClass_STRING) {
    const OUString text = value.get<OUString>();
    if (!HasLoneSurrogate(text)) return false;
    value <<= Carried(text);
    return true;
  }
  uno::Sequence<uno::Sequence<uno::Any>> rows;
  if (value.getValueTypeClass() != uno::TypeClass_SEQUENCE || !(value >>= rows)) return false;
  bool changed = false;
  uno::Sequence<uno::Any>* row = rows.getArray();
  for (sal_Int32 r = 0; r < rows.getLength(); ++r) {
    uno::Any* cell = row[r].getArray();
    for (sal_Int32 c = 0; c < row[r].getLength(); ++c) changed |= Carry(cell[c]);
  }
  if (changed) value <<= rows;
  return changed;
}

OUString SAL_CALL ImplementationName() { return kImplementation; }

uno::Sequence<OUString> SAL_CALL ServiceNames() {
  const OUString service(kAddInService);
  return uno::Sequence<OUString>(&service, 1);
}

class TFront : public cppu::WeakImplHelper1<script::XInvocation> {
 public:
  explicit TFront(const uno::Reference<script::XInvocation>& functions) : Functions(functions) {}

  uno::Any SAL_CALL invoke(const OUString& name, const uno::Sequence<uno::Any>& params,
                           uno::Sequence<sal_Int16>& outIndex,
                           uno::Sequence<uno::Any>& outParams) override {
    // XServiceInfo is the front's own.
    if (name == "getImplementationName") return uno::Any(OUString(kImplementation));
    if (name == "getSupportedServiceNames")
      return uno::Any(ServiceNames());
    if (name == "supportsService")
      return uno::Any(params.getLength() == 1 && params[0] == uno::Any(OUString(kAddInService)));
    uno::Sequence<uno::Any> carried(params);
    uno::Any* value = carried.getArray();
    for (sal_Int32 i = 0; i < carried.getLength(); ++i) Carry(value[i]);
    return Functions->invoke(name, carried, outIndex, outParams);
  }

  uno::Reference<css::beans::XIntrospectionAccess> SAL_CALL getIntrospection() override {
    return Functions->getIntrospection();
  }
  void SAL_CALL setValue(const OUString& name, const uno::Any& value) override {
    Functions->setValue(name, value);
  }
  uno::Any SAL_CALL getValue(const OUString& name) override { return Functions->getValue(name); }
  sal_Bool SAL_CALL hasMethod(const OUString& name) override { return Functions->hasMethod(name); }
  sal_Bool SAL_CALL hasProperty(const OUString& name) override {
    return Functions->hasProperty(name);
  }

 private:
  uno::Reference<script::XInvocation> Functions;
};

uno::Reference<uno::XInterface> SAL_CALL Create(const uno::Reference<uno::XComponentContext>& ctx) {
  const uno::Reference<css::lang::XMultiComponentFactory> factory = ctx->getServiceManager();
  const uno::Reference<uno::XInterface> python =
      factory->createInstanceWithContext(kPythonImplementation, ctx);
  const uno::Reference<css::lang::XTypeProvider> types(python, uno::UNO_QUERY_THROW);
  const uno::Any pythonAny(python);
  // The Python object's methods by name, through the service that gives
  // any object's; its factory call is the only way to that service, and
  // marked deprecated in the type library all the same.
  const uno::Reference<css::lang::XSingleServiceFactory> invocations(
      factory->createInstanceWithContext("com.sun.star.script.Invocation", ctx),
      uno::UNO_QUERY_THROW);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  const uno::Reference<script::XInvocation> functions(
      invocations->createInstanceWithArguments(uno::Sequence<uno::Any>(&pythonAny, 1)),
      uno::UNO_QUERY_THROW);
#pragma GCC diagnostic pop
  const uno::Reference<script::XInvocationAdapterFactory2> adapters(
      factory->createInstanceWithContext("com.sun.star.script.InvocationAdapterFactory", ctx),
      uno::UNO_QUERY_THROW);
  return adapters->createAdapter(new TFront(functions), types->getTypes());
}


const cppu::ImplementationEntry kEntries[] = {
    {Create, ImplementationName, ServiceNames, cppu::createSingleComponentFactory, nullptr, 0},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0},
};

}  // namespace

extern "C" SAL_DLLPUBLIC_EXPORT void* component_getFactory(const char* name, void* serviceManager,
                                                           void* registryKey) {
  return cppu::component_getFactoryHelper(name, serviceManager, registryKey, kEntries);
}

extern "C" SAL_DLLPUBLIC_EXPORT void component_getImplementationEnvironment(
    const char** environment, uno_Environment**) {
  *environment = CPPU_CURRENT_LANGUAGE_BINDING_NAME;
}
