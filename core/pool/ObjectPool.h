#pragma once
// A pool of reusable elements of any kind: Get takes a free one or makes one, Release hands one back. An element
// that is already free is refused (logged), so that it is never handed out twice.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/utils/DebugQuor.h"

template <class T>
class ObjectPool {
public:
    using Create = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Create create, Action actionOnGet = {}, Action actionOnRelease = {})
        : m_Create(std::move(create)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}

    // A value-initialised T (logged) when making or preparing the element fails.
    T Get() {
        T element{};
        try {
            if (m_Stack.empty()) {
                element = m_Create();
                ++m_CountAll;
            } else {
                element = std::move(m_Stack.back());
                m_Stack.pop_back();
            }
            if (m_ActionOnGet) m_ActionOnGet(element);
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("ObjectPool.Get() | {0}", error.what()));
        }
        return element;
    }

    // False for an element that is free already.
    bool Release(T element) {
        try {
            if (std::ranges::find(m_Stack, element) != m_Stack.end()) {
                DebugQuor::LogError("Internal error. Trying to destroy object that is already released to pool.");
                return false;
            }
            if (m_ActionOnRelease) m_ActionOnRelease(element);
            m_Stack.push_back(std::move(element));
            return true;
        } catch (const std::exception& error) {
            DebugQuor::LogError(fmt::format("ObjectPool.Release() | {0}", error.what()));
            return false;
        }
    }

    // Elements ever made.
    std::int32_t countAll() const { return m_CountAll; }
    std::int32_t countActive() const { return m_CountAll - countInactive(); }
    std::int32_t countInactive() const { return static_cast<std::int32_t>(m_Stack.size()); }

private:
    Create m_Create;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::vector<T> m_Stack;
    std::int32_t m_CountAll = 0;
};
