/*
 * Implements the matrix arithmetic for scoring a column against a mixture of Gaussians. Elements
 * sit row by row in one vector. Transposing only sets a flag that rows(), columns() and operator()
 * heed, so the arithmetic goes through these and works for both orientations.
 */
#include "core/analysis/gmm.h"

#include <utility>

#include "core/base/error.h"

namespace marlo {
namespace {

void requireFit(bool fits) { raise_exception("The shapes of two matrices do not fit", !fits); }

}  // namespace

Matrice::Matrice(unsigned rows, unsigned columns, std::vector<double> elements)
    : rows_(rows), columns_(columns), elements_(std::move(elements)) {
  // Pads with zeros, and drops elements beyond rows * columns.
  elements_.resize(size_t{rows} * columns);
}

double Matrice::operator()(unsigned row, unsigned column) const {
  // Reading (2, 1) of a transposed 2 x 3 matrix gives stored row 1, column 2: element 1 * 3 + 2 =
  // 5.
  if (transposed) std::swap(row, column);
  return elements_[size_t{row} * columns_ + column];
}

Matrice Matrice::operator*(const Matrice& right) const {
  requireFit(columns() == right.rows());
  std::vector<double> product;
  for (unsigned row = 0; row < rows(); ++row) {
    for (unsigned column = 0; column < right.columns(); ++column) {
      // The reference stays valid because nothing is appended until the sum is complete.
      double& sum = product.emplace_back();
      for (unsigned inner = 0; inner < columns(); ++inner) sum += (*this)(row, inner) * right(inner, column);
    }
  }
  return {rows(), right.columns(), std::move(product)};
}

Matrice Matrice::operator-(const Matrice& right) const {
  requireFit(rows() == right.rows() && columns() == right.columns());
  std::vector<double> difference;
  for (unsigned row = 0; row < rows(); ++row) {
    for (unsigned column = 0; column < columns(); ++column) {
      difference.push_back((*this)(row, column) - right(row, column));
    }
  }
  return {rows(), columns(), std::move(difference)};
}

double GMM::Probability(const Matrice& x) const {
  requireFit(x.columns() == 1);
  double score = 0;
  for (const Component& component : components) {
    const Matrice offset = x - component.mean;
    Matrice offsetAsRow = offset;
    offsetAsRow.transposed = true;
    // Row times matrix times column is 1 x 1. A distance of 4, a constant of -1 and a weight of
    // 0.5 add 0.5 * (-1 - 2) = -1.5.
    const double distance = (offsetAsRow * component.matrix * offset)(0, 0);
    score += component.weight * (component.constant - distance / 2);
  }
  return score;
}

}  // namespace marlo
