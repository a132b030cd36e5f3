// What a control sends: a value of the program's own message type, erased so
// that elements and widgets need no template. Only the typed builders
// (controls.hpp) make one, so it holds exactly the type they were given. Held
// behind one shared immutable copy, so trees copy cheaply, and compared by
// value, so screens still compare as values.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace kit {

template <class Message>
struct Controls;

class Event {
public:
    // Sends nothing: what a default-made element carries.
    Event() = default;

    // The value when it is of that type; null for another type or none.
    template <class Value>
    const Value* get() const {
        if (!held_ || held_->type() != typeid(Value)) {
            return nullptr;
        }
        return &static_cast<const Held<Value>&>(*held_).value;
    }

    friend bool operator==(const Event& a, const Event& b) {
        if (!a.held_ || !b.held_) {
            return !a.held_ && !b.held_;
        }
        return a.held_ == b.held_ || a.held_->equals(*b.held_);
    }

private:
    template <class Message>
    friend struct Controls;

    // Any copyable value with ==, of the type named.
    template <class Message>
    static Event of(Message message) {
        Event event;
        event.held_ = std::make_shared<const Held<Message>>(std::move(message));
        return event;
    }

    struct Base {
        virtual ~Base() = default;
        virtual const std::type_info& type() const = 0;
        virtual bool equals(const Base& other) const = 0;
    };

    template <class Value>
    struct Held final : Base {
        template <class From>
        explicit Held(From&& from) : value(std::forward<From>(from)) {}
        const std::type_info& type() const override { return typeid(Value); }
        bool equals(const Base& other) const override {
            return other.type() == typeid(Value) && static_cast<const Held&>(other).value == value;
        }
        Value value;
    };

    std::shared_ptr<const Base> held_;
};

}  // namespace kit
