#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "scene/Label.h"
#include "widgets/Button.h"

/// The nodes of a loaded scene file, or of one branch of it, by name. It does not own them.
///
/// A look-up never gives null: a node that is absent or of another type is reported as missing, with its
/// file, and a hidden stand-in takes its place.
class SceneView {
public:
    SceneView() = default;
    /// `file` is only for the reports, and must outlive the view.
    SceneView(eng::Node* root, std::string_view file) : m_root(root), m_file(file) {}
    /// Loads a scene file as a child of `screen`.
    static SceneView load(eng::Node* screen, std::string_view file);

    eng::Node* root() const { return m_root; }
    /// The branch under a node, for names that occur more than once in the file.
    SceneView part(std::string_view name) const { return {get(name), m_file}; }

    template <class T = eng::Node>
    T* get(std::string_view name) const {
        if (T* node = dynamic_cast<T*>(m_root->find(name))) return node;
        return standIn<T>(name);
    }
    /// One of a numbered family: ("Button_level", 3) is "Button_level3".
    template <class T = eng::Node>
    T* get(std::string_view family, int number) const {
        return get<T>(std::string(family) + std::to_string(number));
    }

    void show(std::string_view name, bool visible = true) const { get(name)->setVisible(visible); }
    void hide(std::string_view name) const { show(name, false); }
    /// Shows member `shown` of a family numbered from 0 and hides the other `count` - 1.
    void showOnly(std::string_view family, int count, int shown) const;
    /// Shows the first `shown` members of a family numbered from 0 and hides the rest.
    void showFirst(std::string_view family, int count, int shown) const;
    void setNumber(std::string_view name, long long number) const;

    /// Sends a button's touches to one of the screen's handlers: `bind("Button_1", this, &Shop::menuBuy)`.
    template <class Screen, class Owner>
    eng::Button* bind(std::string_view name, Screen* screen,
                      void (Owner::*handler)(eng::Widget*, eng::TouchPhase)) const {
        auto* button = get<eng::Button>(name);
        button->setTouchHandler([screen, handler](eng::Widget* sender, eng::TouchPhase phase) {
            (screen->*handler)(sender, phase);
        });
        return button;
    }

private:
    template <class T>
    static eng::RefPtr<T> blank() {
        if constexpr (std::is_same_v<T, eng::TextNode>) {
            return eng::make<eng::Label>();
        } else if constexpr (requires { new T; }) {
            return eng::RefPtr<T>(new T);
        } else if constexpr (requires { new T(eng::Size()); }) {
            return eng::make<T>(eng::Size());
        } else {
            return eng::make<T>(eng::Size(), eng::Size(), typename T::Direction());
        }
    }
    template <class T>
    T* standIn(std::string_view name) const {
        const std::string key = reportMissing(name);
        if (T* earlier = dynamic_cast<T*>(m_root->childByName(key))) return earlier;
        T* node = m_root->add(blank<T>());
        node->setName(key);
        node->setVisible(false);
        return node;
    }
    /// Gives the name under which the node's stand-in is kept.
    std::string reportMissing(std::string_view name) const;

    eng::Node* m_root = nullptr;
    std::string_view m_file;
};
