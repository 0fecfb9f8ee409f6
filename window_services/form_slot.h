#pragma once

#include "form.h"

#include <QPointer>
#include <functional>

namespace window_services {

// One window of the program across its loads. Referring to it loads it, hidden, when it is
// not loaded; once it closes the slot forgets it, so the next reference loads a new one from
// its layout. The window type may be only declared where the slot is declared.
template <class T> class FormSlot {
public:
    using Factory = std::function<T*()>;

    explicit FormSlot(Factory factory) : m_factory(std::move(factory)) {}
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;
    ~FormSlot() { delete m_form.data(); }

    T& get()
    {
        if (!m_form) {
            T* form = m_factory();
            m_form = form;
            QObject::connect(form, &Form::unloaded, form, [this, form] {
                if (m_form == form) {
                    m_form = nullptr;
                }
            });
        }
        return *m_form;
    }

    T* loaded() const { return m_form.data(); }
    bool isLoaded() const { return !m_form.isNull(); }

    // Closes the window, running its close handler; false if the handler kept it open.
    bool Unload() { return !m_form || m_form->close(); }

private:
    Factory m_factory;
    QPointer<T> m_form;
};

} // namespace window_services
