/*
 * Keeps Java classes and objects as tables of functions and values looked up by name. Failed
 * lookups are logged and answered with null, so a call chain goes on with zeros instead of
 * stopping.
 */
#include "engine/system/Java.h"

#include "engine/system/Log.h"

namespace lark {

JavaValue::JavaValue(JavaRef value) {
    // An empty reference stays the null alternative, so that IsNull holds for it.
    if (value) mValue = std::move(value);
}

JavaValue JavaValue::ArrayOf(Array elements) {
    JavaValue value;
    // Copies of the value share this one array, which is const and so cannot change under them.
    value.mValue = std::make_shared<const Array>(std::move(elements));
    return value;
}

JavaValue::Array JavaValue::Elements() const {
    const auto elements = As<std::shared_ptr<const Array>>();
    return elements ? *elements : Array();
}

JavaValue JavaObject::Invoke(const std::string& method, const JavaArgs& args) const {
    if (const auto found = mMethods.find(method); found != mMethods.end()) return found->second(args);
    Log::Error("Java: {} has no method {}", mClassName, method);
    return {};
}

JavaValue JavaObject::Field(const std::string& name) const {
    if (const auto found = mFields.find(name); found != mFields.end()) return found->second;
    Log::Error("Java: {} has no field {}", mClassName, name);
    return {};
}

JavaObject& JavaObject::SetField(const std::string& name, JavaValue value) {
    mFields[name] = std::move(value);
    return *this;
}

JavaRef Java::Class(const std::string& name) const {
    if (const auto found = mClasses.find(name); found != mClasses.end()) return found->second;
    Log::Error("Java: there is no class {}", name);
    return nullptr;
}

JavaObject& Java::DefineClass(const std::string& name) {
    // A repeated call finds the same object, so a class can be defined in several places.
    JavaRef& type = mClasses[name];
    if (!type) type = std::make_shared<JavaObject>(name);
    return *type;
}

}  // namespace lark
