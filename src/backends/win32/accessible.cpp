// SPDX-License-Identifier: MIT
#include "backends/win32/accessible.h"

// After windows.h, on which they build.
#include <oleacc.h>
#include <oleidl.h>

namespace win32backend {

namespace {

// True only for a VT_I4 variant holding CHILDID_SELF, which means the question is about the
// control itself. Any other variant type or child id goes on to the standard object unchanged.
bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Copies the text with its explicit length, so embedded zeros are kept. The BSTR becomes the
// caller's under the COM rule for out parameters. If allocation fails, *out is null and the result
// is E_OUTOFMEMORY.
HRESULT AnswerText(const std::wstring& text, BSTR* out) {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

// The standard object of a window with the control's facts over it. The object is the
// client's for as long as it keeps it; the facts are the window's, and go with it.
class ControlAccessible final : public IAccessible, public IOleWindow {
 public:
  // Takes over the caller's reference to `standard`, which the destructor releases. The facts are
  // held weakly, so the window's shared_ptr alone decides how long they live.
  ControlAccessible(IAccessible* standard, std::weak_ptr<const AccessibleFacts> facts)
      : standard_(standard), facts_(std::move(facts)) {}
  ControlAccessible(const ControlAccessible&) = delete;
  ControlAccessible& operator=(const ControlAccessible&) = delete;

  // IUnknown: the object's own interfaces only, so that every one of them leads back to it.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    // IUnknown, IDispatch and IAccessible all answer with the same IAccessible pointer, since each
    // of these interfaces builds on the one before. Nothing is forwarded to standard_ here, so a
    // client cannot step out of the wrapper onto the bare standard object.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    // The reference handed out with the pointer; the caller releases it.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    // Interlocked, so that counts coming from different threads are not lost.
    return static_cast<ULONG>(InterlockedIncrement(&refs_));
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&refs_);
    // The returned count comes from the local, because the member is freed once the count reaches
    // 0.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IDispatch: the standard object's.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // The type information needs no facts, so these three calls are still answered after the
    // window has gone.
    return standard_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* error,
                                   UINT* badArgument) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->Invoke(id, iid, locale, flags, params, result, error, badArgument);
  }

  // IAccessible: the facts that are set, the standard object's answer for the rest.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    // The locked pointer keeps the facts alive for the whole call, so the window going away
    // meanwhile cannot free the name while AnswerText copies it.
    const auto facts = facts_.lock();
    if (!facts) return CO_E_OBJNOTCONNECTED;
    // Example: with name L"Volume" and CHILDID_SELF the answer is "Volume". A child id of 3, or an
    // empty name, gets the standard object's answer instead.
    if (IsSelf(child) && !facts->name.empty()) return AnswerText(facts->name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!value) return E_POINTER;
    const auto facts = facts_.lock();
    if (!facts) return CO_E_OBJNOTCONNECTED;
    if (IsSelf(child) && !facts->value.empty()) return AnswerText(facts->value, value);
    return standard_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    const auto facts = facts_.lock();
    if (!facts) return CO_E_OBJNOTCONNECTED;
    // A role of 0 means none is set. VariantInit clears the out variant before the number is
    // written into it.
    if (IsSelf(child) && facts->role != 0) {
      VariantInit(role);
      role->vt = VT_I4;
      role->lVal = facts->role;
      return S_OK;
    }
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    // These members use no facts; they only refuse once the facts are gone, so the object behaves
    // the same as the ones above.
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accHelp(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accKeyboardShortcut(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->get_accDefaultAction(child, text);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    return standard_->put_accValue(child, value);
  }

  // IOleWindow: the window the object stands for, as the standard object tells it.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    // The handle is nulled first, so that every failure below leaves no stale window in the
    // caller's variable.
    if (!window) return E_POINTER;
    *window = nullptr;
    if (!connected()) return CO_E_OBJNOTCONNECTED;
    IOleWindow* standard = nullptr;
    // The standard object's IOleWindow is fetched per call and released right after, so no second
    // reference is kept.
    if (FAILED(
            standard_->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&standard)))) {
      return E_FAIL;
    }
    const HRESULT result = standard->GetWindow(window);
    standard->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

 private:
  // The destructor is private, so only Release deletes the object. It drops the reference to the
  // standard object that the constructor took over.
  ~ControlAccessible() { standard_->Release(); }

  // True while any shared_ptr to the facts is still alive.
  bool connected() const { return !facts_.expired(); }

  // Starts at 1 for the creator's reference, which AccessibleObjectResult drops after handing the
  // object over.
  LONG refs_ = 1;
  IAccessible* standard_;
  std::weak_ptr<const AccessibleFacts> facts_;
};

}  // namespace

LRESULT AccessibleObjectResult(HWND window, WPARAM wParam,
                               const std::shared_ptr<const AccessibleFacts>& facts) {
  IAccessible* standard = nullptr;
  // A failed call and a null object are both treated as no object, so the default handling
  // answers.
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&standard))) ||
      !standard) {
    return 0;
  }
  auto* object = new ControlAccessible(standard, facts);
  // The result holds a reference of its own (or a marshalled one) for the client.
  const LRESULT result =
      LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(object));
  // Drops the creator's reference. If LresultFromObject failed and took none of its own, this
  // deletes the object.
  object->Release();
  // LresultFromObject reports failure as a negative HRESULT; that is turned into 0.
  return result > 0 ? result : 0;
}

}  // namespace win32backend
