#pragma once

#include <vector>

namespace marlo {

/// A matrix of doubles.
class Matrice {
 public:
  Matrice() = default;
  /// The elements go row by row; those that are not given are 0.
  Matrice(unsigned rows, unsigned columns, std::vector<double> elements = {});

  unsigned rows() const { return transposed ? columns_ : rows_; }
  unsigned columns() const { return transposed ? rows_ : columns_; }
  double operator()(unsigned row, unsigned column) const;

  /// Both raise MarloException when the shapes do not fit.
  Matrice operator*(const Matrice& right) const;
  Matrice operator-(const Matrice& right) const;

  /// While set, the matrix is read with rows and columns swapped.
  bool transposed = false;

 private:
  unsigned rows_ = 0;
  unsigned columns_ = 0;
  std::vector<double> elements_;
};

/// A mixture of Gaussians.
struct GMM {
  struct Component {
    float weight = 0;
    /// The inverse of the covariance.
    Matrice matrix;
    /// One column.
    Matrice mean;
    float constant = 0;
  };

  /// The weighted sum of the components' log-likelihoods of a column.
  double Probability(const Matrice& x) const;

  std::vector<Component> components;
};

}  // namespace marlo
