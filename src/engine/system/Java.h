// Calls into the Java side by class and method name. A back end defines the classes: src/device/ on a desktop.
// Answers come back as messages through the world's Mailbox, or through a proxy object that the game passed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace lark {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;

// An argument or a result. Reading it as another type gives that type's zero.
class JavaValue {
public:
    using Array = std::vector<JavaValue>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : mValue(value) {}
    JavaValue(int value) : mValue(int64_t(value)) {}
    JavaValue(int64_t value) : mValue(value) {}
    JavaValue(double value) : mValue(value) {}
    JavaValue(const char* value) : mValue(std::string(value)) {}
    JavaValue(std::string value) : mValue(std::move(value)) {}
    JavaValue(JavaRef value);
    static JavaValue ArrayOf(Array elements);

    bool IsNull() const { return std::holds_alternative<std::monostate>(mValue); }
    bool Bool() const { return As<bool>(); }
    int Int() const { return int(Long()); }
    int64_t Long() const { return As<int64_t>(); }
    double Double() const { return As<double>() + double(Long()); }
    std::string String() const { return As<std::string>(); }
    JavaRef Object() const { return As<JavaRef>(); }
    Array Elements() const;

private:
    template <class T>
    T As() const {
        const T* value = std::get_if<T>(&mValue);
        return value ? *value : T{};
    }

    std::variant<std::monostate, bool, int64_t, double, std::string, JavaRef, std::shared_ptr<const Array>> mValue;
};

// The arguments of a call; one that was not passed reads as null.
struct JavaArgs {
    std::vector<JavaValue> values;
    JavaValue operator[](size_t index) const { return index < values.size() ? values[index] : JavaValue(); }
};

// An object, a class with its static members, or a proxy by which the game implements a Java interface.
class JavaObject {
public:
    using Method = std::function<JavaValue(const JavaArgs&)>;

    explicit JavaObject(std::string className) : mClassName(std::move(className)) {}
    virtual ~JavaObject() = default;
    const std::string& ClassName() const { return mClassName; }

    // A method that does not exist is logged as an error and answers null.
    template <class... Args>
    JavaValue Call(const std::string& method, Args&&... args) const {
        return Invoke(method, {{JavaValue(std::forward<Args>(args))...}});
    }
    JavaValue Invoke(const std::string& method, const JavaArgs& args) const;
    JavaValue Field(const std::string& name) const;

    // The function takes `const JavaArgs&`, and returns nothing or what converts to a JavaValue.
    template <class Function>
    JavaObject& Define(const std::string& method, Function function) {
        mMethods[method] = [function = std::move(function)](const JavaArgs& args) -> JavaValue {
            if constexpr (std::is_void_v<decltype(function(args))>) {
                function(args);
                return {};
            } else {
                return function(args);
            }
        };
        return *this;
    }
    JavaObject& SetField(const std::string& name, JavaValue value);

private:
    std::string mClassName;
    std::map<std::string, Method> mMethods;
    std::map<std::string, JavaValue> mFields;
};

// The Java classes by name. Shared.
class Java {
public:
    // The method of a class that New calls.
    static constexpr const char* kConstructor = "<init>";

    // An unknown class is logged as an error and answers none.
    JavaRef Class(const std::string& name) const;

    template <class... Args>
    JavaRef New(const std::string& className, Args&&... args) const {
        const JavaRef type = Class(className);
        return type ? type->Call(kConstructor, std::forward<Args>(args)...).Object() : nullptr;
    }

    // For the back end: the class of that name, made on first use.
    JavaObject& DefineClass(const std::string& name);

    JavaRef currentActivity;  // none without a back end

private:
    std::map<std::string, JavaRef> mClasses;
};

}  // namespace lark
