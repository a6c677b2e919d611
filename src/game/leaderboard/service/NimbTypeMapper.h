#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

/// What the registry knows of a mapper.
class ObjectMapperBase {
public:
    virtual ~ObjectMapperBase() = default;
};

/// Converts one type into another. Throws JsonShapeError for a source that holds unreadable text.
template <class TSource, class TTarget>
class ObjectMapper : public ObjectMapperBase {
public:
    virtual TTarget Map(const TSource& source) const = 0;
};

/// Knows which mapper serves a pair of types, so that callers name only the pair.
class NimbTypeMapper {
public:
    /// A new one; null for a pair that is not registered.
    template <class TSource, class TTarget>
    static std::unique_ptr<ObjectMapper<TSource, TTarget>> GetMapper() {
        using Mapper = ObjectMapper<TSource, TTarget>;
        const auto found = Mappers().find(typeid(Mapper));
        return std::unique_ptr<Mapper>(found == Mappers().end() ? nullptr : static_cast<Mapper*>(found->second()));
    }

    /// Through the pair's mapper. Throws when there is none.
    template <class TTarget, class TSource>
    static TTarget Map(const TSource& source) {
        const auto mapper = GetMapper<TSource, TTarget>();
        if (!mapper) throw std::logic_error("No mapper is registered for these types");
        return mapper->Map(source);
    }

    /// Throws for a pair that has its mapper already.
    template <class TFrom, class TTo, std::derived_from<ObjectMapper<TFrom, TTo>> TMapper>
    static void RegisterMapper() {
        const Factory make = []() -> ObjectMapperBase* { return new TMapper(); };
        if (!Mappers().emplace(typeid(ObjectMapper<TFrom, TTo>), make).second) {
            throw std::logic_error("A mapper is registered for these types already");
        }
    }

private:
    using Factory = ObjectMapperBase* (*)();
    using Factories = std::map<std::type_index, Factory>;

    /// Populated on first use.
    static Factories& Mappers();
    static void PopulateMappers();

    Factories _mappersDictionary;
    bool _isPopulated = false;
};
