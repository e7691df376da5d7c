#include "viewer3d/scene/assimpmodel.h"

#include <QFile>
#include <QFileInfo>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <osg/Geode>
#include <osg/Geometry>
#include <osg/Material>
#include <osg/MatrixTransform>

namespace kvp::viewer3d {

namespace {

osg::ref_ptr<osg::Geometry> geometryOf(const aiMesh& mesh, const aiScene& scene) {
    if (!mesh.HasFaces() || mesh.mNumVertices == 0) return nullptr;
    osg::ref_ptr<osg::Geometry> g = new osg::Geometry;
    auto* vertices = new osg::Vec3Array;
    vertices->reserve(mesh.mNumVertices);
    for (unsigned i = 0; i < mesh.mNumVertices; ++i)
        vertices->push_back({mesh.mVertices[i].x, mesh.mVertices[i].y, mesh.mVertices[i].z});
    g->setVertexArray(vertices);
    if (mesh.HasNormals()) {
        auto* normals = new osg::Vec3Array;
        normals->reserve(mesh.mNumVertices);
        for (unsigned i = 0; i < mesh.mNumVertices; ++i)
            normals->push_back({mesh.mNormals[i].x, mesh.mNormals[i].y, mesh.mNormals[i].z});
        g->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    }
    auto* triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (face.mNumIndices != 3) continue; // points and lines of the file are not drawn
        for (unsigned k = 0; k < 3; ++k)
            if (face.mIndices[k] >= mesh.mNumVertices) return nullptr;
        triangles->push_back(face.mIndices[0]);
        triangles->push_back(face.mIndices[1]);
        triangles->push_back(face.mIndices[2]);
    }
    if (triangles->empty()) return nullptr;
    g->addPrimitiveSet(triangles);
    if (mesh.mMaterialIndex < scene.mNumMaterials) {
        aiColor4D diffuse(0.8f, 0.8f, 0.8f, 1);
        aiGetMaterialColor(scene.mMaterials[mesh.mMaterialIndex], AI_MATKEY_COLOR_DIFFUSE, &diffuse);
        auto* material = new osg::Material;
        const osg::Vec4 colour(diffuse.r, diffuse.g, diffuse.b, diffuse.a);
        material->setDiffuse(osg::Material::FRONT_AND_BACK, colour);
        material->setAmbient(osg::Material::FRONT_AND_BACK, colour * 0.6f);
        g->getOrCreateStateSet()->setAttributeAndModes(material);
    }
    return g;
}

osg::ref_ptr<osg::Node> nodeOf(const aiNode& node, const aiScene& scene, int& triangles, int depth) {
    const aiMatrix4x4& m = node.mTransformation; // row-major, column vectors
    osg::ref_ptr<osg::MatrixTransform> t = new osg::MatrixTransform(osg::Matrix(
        m.a1, m.b1, m.c1, m.d1, m.a2, m.b2, m.c2, m.d2, m.a3, m.b3, m.c3, m.d3, m.a4, m.b4, m.c4, m.d4));
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        if (node.mMeshes[i] >= scene.mNumMeshes) continue;
        if (osg::ref_ptr<osg::Geometry> g = geometryOf(*scene.mMeshes[node.mMeshes[i]], scene)) {
            triangles += int(g->getPrimitiveSet(0)->getNumIndices() / 3);
            geode->addDrawable(g);
        }
    }
    if (geode->getNumDrawables() > 0) t->addChild(geode);
    // A file's node tree is not trusted to be shallow.
    if (depth < 64)
        for (unsigned i = 0; i < node.mNumChildren; ++i)
            if (node.mChildren[i])
                if (osg::ref_ptr<osg::Node> child = nodeOf(*node.mChildren[i], scene, triangles, depth + 1))
                    t->addChild(child);
    return t->getNumChildren() > 0 ? t : nullptr;
}

} // namespace

bool IsAssimpModelFile(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    return suffix == u"glb" || suffix == u"gltf";
}

osg::ref_ptr<osg::Node> ReadAssimpModel(const QString& file) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(QFile::encodeName(file).toStdString(),
                                             aiProcess_Triangulate | aiProcess_GenSmoothNormals |
                                                 aiProcess_JoinIdenticalVertices | aiProcess_ValidateDataStructure);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE)) return nullptr;
    int triangles = 0;
    osg::ref_ptr<osg::Node> model = nodeOf(*scene->mRootNode, *scene, triangles, 0);
    return triangles > 0 ? model : nullptr;
}

} // namespace kvp::viewer3d
