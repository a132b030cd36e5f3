#include "toolkit/reconcile/accessibility.hpp"

#include <QAccessible>

#include "toolkit/reconcile/kinds.hpp"

namespace kit {
namespace {

// Qt asks by the object's class, then by each class it derives from: the
// table says which widget class has which interface (each kind has a widget
// class of its own). Qt's own interfaces answer for the rest.
QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    QAccessibleInterface* found = nullptr;
    for_each_kind([&]<class Kind>(std::type_identity<Kind>) {
        using Entry = KindEntry<Kind>;
        if constexpr (!std::is_void_v<typename Entry::Accessible>) {
            if (!found &&
                class_name == QLatin1StringView(Entry::Widget::staticMetaObject.className())) {
                found =
                    new typename Entry::Accessible(static_cast<typename Entry::Widget*>(object));
            }
        }
    });
    return found;
}

}  // namespace

void install_accessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interface_for);
        return true;
    }();
    (void)installed;
}

}  // namespace kit
