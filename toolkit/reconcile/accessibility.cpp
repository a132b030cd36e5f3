#include "toolkit/reconcile/accessibility.hpp"

#include <QAccessible>

#include "toolkit/reconcile/kinds.hpp"

namespace yarvo {
namespace {

// The table says which kind's widget has which interface; the widget says
// its kind. Qt's own interfaces answer for the rest.
QAccessibleInterface* interface_for(const QString&, QObject* object) {
    const auto index = object ? kind_index_of(*object) : std::nullopt;
    QAccessibleInterface* found = nullptr;
    std::size_t at = 0;
    for_each_kind([&]<class Kind>(std::type_identity<Kind>) {
        using Entry = KindEntry<Kind>;
        if constexpr (!std::is_void_v<typename Entry::Accessible>) {
            if (index == at) {
                found =
                    new typename Entry::Accessible(static_cast<typename Entry::Widget*>(object));
            }
        }
        ++at;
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

}  // namespace yarvo
