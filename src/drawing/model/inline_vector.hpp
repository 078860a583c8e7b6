#pragma once
// A vector of plain values whose first N elements live inside it, so that a
// short list costs no allocation of its own: the two defining points of a
// line, box or text and the one group number of any drawing object travel
// with the object, which makes a copy of a line one block of memory instead
// of three. Past N elements it grows on the heap as std::vector does.
//
// It offers the part of std::vector's interface that the engine uses, with
// the same meaning (value-initialised new elements, at() raising
// std::out_of_range, iterators that are pointers), converts to and from
// std::vector, and compares equal to a std::vector with the same elements.
// Unlike std::vector, moving a list that fits inside copies its elements,
// so pointers into the source do not follow them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <class T, std::size_t N>
class InlineVector {
  static_assert(N > 0, "an inline vector keeps at least one element inside");
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "elements are moved as bytes and never destroyed one by one");

 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = T*;
  using const_iterator = const T*;
  using reverse_iterator = std::reverse_iterator<iterator>;
  using const_reverse_iterator = std::reverse_iterator<const_iterator>;

  InlineVector() noexcept {}
  explicit InlineVector(size_type n) { resize(n); }
  InlineVector(size_type n, const T& value) { assign(n, value); }
  InlineVector(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
  template <std::input_iterator It>
  InlineVector(It first, It last) {
    assign(first, last);
  }
  // Implicit both ways, so that a list can be given or read as a std::vector.
  InlineVector(const std::vector<T>& values) { assign(values.begin(), values.end()); }
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

  InlineVector(const InlineVector& other) { assign(other.begin(), other.end()); }
  InlineVector(InlineVector&& other) noexcept { take(other); }
  InlineVector& operator=(const InlineVector& other) {
    if (this != &other) assign(other.begin(), other.end());
    return *this;
  }
  InlineVector& operator=(InlineVector&& other) noexcept {
    if (this != &other) {
      release();
      take(other);
    }
    return *this;
  }
  InlineVector& operator=(std::initializer_list<T> values) {
    assign(values.begin(), values.end());
    return *this;
  }
  InlineVector& operator=(const std::vector<T>& values) {
    assign(values.begin(), values.end());
    return *this;
  }
  ~InlineVector() { release(); }

  // ---- size and storage ----
  size_type size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  size_type capacity() const noexcept { return capacity_; }
  static constexpr size_type max_size() noexcept { return std::numeric_limits<std::uint32_t>::max(); }
  void reserve(size_type n) {
    if (n > capacity_) reallocate(n);
  }

  // ---- access ----
  T* data() noexcept { return data_; }
  const T* data() const noexcept { return data_; }
  T& operator[](size_type i) noexcept { return data_[i]; }
  const T& operator[](size_type i) const noexcept { return data_[i]; }
  T& at(size_type i) {
    if (i >= size_) throw std::out_of_range("InlineVector::at");
    return data_[i];
  }
  const T& at(size_type i) const {
    if (i >= size_) throw std::out_of_range("InlineVector::at");
    return data_[i];
  }
  T& front() noexcept { return data_[0]; }
  const T& front() const noexcept { return data_[0]; }
  T& back() noexcept { return data_[size_ - 1]; }
  const T& back() const noexcept { return data_[size_ - 1]; }

  iterator begin() noexcept { return data_; }
  const_iterator begin() const noexcept { return data_; }
  const_iterator cbegin() const noexcept { return data_; }
  iterator end() noexcept { return data_ + size_; }
  const_iterator end() const noexcept { return data_ + size_; }
  const_iterator cend() const noexcept { return data_ + size_; }
  reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
  const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
  reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
  const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

  // ---- changes ----
  void clear() noexcept { size_ = 0; }
  void resize(size_type n) {
    if (n > size_) {
      grow(n);
      std::uninitialized_value_construct_n(data_ + size_, n - size_);
    }
    size_ = static_cast<std::uint32_t>(n);
  }
  void resize(size_type n, const T& value) {
    if (n > size_) {
      const T v = value;  // value may lie in the list, which may move
      grow(n);
      std::uninitialized_fill_n(data_ + size_, n - size_, v);
    }
    size_ = static_cast<std::uint32_t>(n);
  }
  void assign(size_type n, const T& value) {
    const T v = value;
    clear();
    reserve(n);
    std::uninitialized_fill_n(data_, n, v);
    size_ = static_cast<std::uint32_t>(n);
  }
  template <std::input_iterator It>
  void assign(It first, It last) {
    clear();
    if constexpr (std::forward_iterator<It>) {
      const auto n = static_cast<size_type>(std::distance(first, last));
      reserve(n);
      std::uninitialized_copy(first, last, data_);
      size_ = static_cast<std::uint32_t>(n);
    } else {
      for (; first != last; ++first) push_back(*first);
    }
  }
  void assign(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
  void push_back(const T& value) {
    const T v = value;
    grow(size_ + size_type{1});
    ::new (static_cast<void*>(data_ + size_)) T(v);
    ++size_;
  }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    push_back(T(std::forward<Args>(args)...));
    return back();
  }
  void pop_back() noexcept { --size_; }
  iterator insert(const_iterator pos, const T& value) { return insert(pos, size_type{1}, value); }
  iterator insert(const_iterator pos, size_type n, const T& value) {
    const T v = value;
    const size_type at = openGap(pos, n);
    std::uninitialized_fill_n(data_ + at, n, v);
    return data_ + at;
  }
  template <std::forward_iterator It>
  iterator insert(const_iterator pos, It first, It last) {
    // The values are read before the list moves, in case they lie in it.
    const std::vector<T> values(first, last);
    const size_type at = openGap(pos, values.size());
    std::uninitialized_copy(values.begin(), values.end(), data_ + at);
    return data_ + at;
  }
  iterator erase(const_iterator pos) { return erase(pos, pos + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    const auto at = static_cast<size_type>(first - data_);
    const auto n = static_cast<size_type>(last - first);
    std::copy(data_ + at + n, data_ + size_, data_ + at);
    size_ = static_cast<std::uint32_t>(size_ - n);
    return data_ + at;
  }
  void swap(InlineVector& other) noexcept {
    InlineVector t(std::move(other));
    other = std::move(*this);
    *this = std::move(t);
  }

  friend bool operator==(const InlineVector& a, const InlineVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const InlineVector& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool inside() const noexcept { return data_ == inline_; }

  // Room for at least n elements; past the capacity it doubles, as
  // std::vector does, so that appending one by one stays linear.
  void grow(size_type n) {
    if (n > capacity_) reallocate(std::max(n, size_type{2} * capacity_));
  }
  void reallocate(size_type n) {
    if (n > max_size()) throw std::length_error("InlineVector: too many elements");
    T* fresh = std::allocator<T>().allocate(n);
    std::uninitialized_copy(data_, data_ + size_, fresh);
    release();
    data_ = fresh;
    capacity_ = static_cast<std::uint32_t>(n);
  }
  void release() noexcept {
    if (!inside()) std::allocator<T>().deallocate(data_, capacity_);
    data_ = inline_;
    capacity_ = N;
  }
  // Takes other's elements (its block, when they are outside it), leaving
  // other empty. This list holds no block of its own.
  void take(InlineVector& other) noexcept {
    if (other.inside()) {
      std::uninitialized_copy(other.data_, other.data_ + other.size_, inline_);
    } else {
      data_ = other.data_;
      capacity_ = other.capacity_;
      other.data_ = other.inline_;
      other.capacity_ = N;
    }
    size_ = other.size_;
    other.size_ = 0;
  }
  // Moves the elements from pos on n places up, returning pos's index.
  size_type openGap(const_iterator pos, size_type n) {
    const auto at = static_cast<size_type>(pos - data_);
    grow(size_ + n);
    std::copy_backward(data_ + at, data_ + size_, data_ + size_ + n);
    size_ = static_cast<std::uint32_t>(size_ + n);
    return at;
  }

  T* data_ = inline_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = N;
  T inline_[N] = {};
};
