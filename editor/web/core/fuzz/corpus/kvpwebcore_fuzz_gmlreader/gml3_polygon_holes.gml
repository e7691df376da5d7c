<?xml version="1.0" encoding="utf-8" ?>
<ogr:FeatureCollection
     xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
     xsi:schemaLocation="http://ogr.maptools.org/ g3.xsd"
     xmlns:ogr="http://ogr.maptools.org/"
     xmlns:gml="http://www.opengis.net/gml">
  <gml:boundedBy><gml:Envelope><gml:lowerCorner>500000 6200000</gml:lowerCorner><gml:upperCorner>500400 6200300</gml:upperCorner></gml:Envelope></gml:boundedBy>
                                                                                                                                                                                             
  <ogr:featureMember>
    <ogr:ting gml:id="ting.0">
      <gml:boundedBy><gml:Envelope><gml:lowerCorner>500000 6200000</gml:lowerCorner><gml:upperCorner>500100 6200100</gml:upperCorner></gml:Envelope></gml:boundedBy>
      <ogr:geometryProperty><gml:Polygon><gml:exterior><gml:LinearRing><gml:posList>500000 6200000 500100 6200000 500100 6200100 500000 6200100 500000 6200000</gml:posList></gml:LinearRing></gml:exterior><gml:interior><gml:LinearRing><gml:posList>500010 6200010 500020 6200010 500020 6200020 500010 6200010</gml:posList></gml:LinearRing></gml:interior><gml:interior><gml:LinearRing><gml:posList>500050 6200050 500060 6200050 500060 6200060 500050 6200050</gml:posList></gml:LinearRing></gml:interior></gml:Polygon></ogr:geometryProperty>
      <ogr:id>1</ogr:id>
      <ogr:name>Hus</ogr:name>
      <ogr:WKT>POLYGON((500000 6200000,500100 6200000,500100 6200100,500000 6200100,500000 6200000),(500010 6200010,500020 6200010,500020 6200020,500010 6200010),(500050 6200050,500060 6200050,500060 6200060,500050 6200050))</ogr:WKT>
    </ogr:ting>
  </ogr:featureMember>
  <ogr:featureMember>
    <ogr:ting gml:id="ting.1">
      <gml:boundedBy><gml:Envelope><gml:lowerCorner>500000 6200000</gml:lowerCorner><gml:upperCorner>500400 6200300</gml:upperCorner></gml:Envelope></gml:boundedBy>
      <ogr:geometryProperty><gml:LineString><gml:posList>500000 6200000 500200 6200300 500400 6200300</gml:posList></gml:LineString></ogr:geometryProperty>
      <ogr:id>2</ogr:id>
      <ogr:name>Vej</ogr:name>
      <ogr:WKT>LINESTRING(500000 6200000,500200 6200300,500400 6200300)</ogr:WKT>
    </ogr:ting>
  </ogr:featureMember>
  <ogr:featureMember>
    <ogr:ting gml:id="ting.2">
      <gml:boundedBy><gml:Envelope><gml:lowerCorner>500001 6200002</gml:lowerCorner><gml:upperCorner>500001 6200002</gml:upperCorner></gml:Envelope></gml:boundedBy>
      <ogr:geometryProperty><gml:Point><gml:pos>500001 6200002</gml:pos></gml:Point></ogr:geometryProperty>
      <ogr:id>3</ogr:id>
      <ogr:name>Brønd</ogr:name>
      <ogr:WKT>POINT(500001 6200002)</ogr:WKT>
    </ogr:ting>
  </ogr:featureMember>
</ogr:FeatureCollection>
