<?xml version="1.0" encoding="utf-8" ?>
<ogr:FeatureCollection
     xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
     xsi:schemaLocation="http://ogr.maptools.org/ g2.xsd"
     xmlns:ogr="http://ogr.maptools.org/"
     xmlns:gml="http://www.opengis.net/gml">
  <gml:boundedBy>
    <gml:Box>
      <gml:coord><gml:X>500000</gml:X><gml:Y>6200000</gml:Y></gml:coord>
      <gml:coord><gml:X>500400</gml:X><gml:Y>6200300</gml:Y></gml:coord>
    </gml:Box>
  </gml:boundedBy>
                                                                                                                                          
  <gml:featureMember>
    <ogr:ting fid="ting.0">
      <ogr:geometryProperty><gml:Polygon><gml:outerBoundaryIs><gml:LinearRing><gml:coordinates>500000,6200000 500100,6200000 500100,6200100 500000,6200100 500000,6200000</gml:coordinates></gml:LinearRing></gml:outerBoundaryIs><gml:innerBoundaryIs><gml:LinearRing><gml:coordinates>500010,6200010 500020,6200010 500020,6200020 500010,6200010</gml:coordinates></gml:LinearRing></gml:innerBoundaryIs><gml:innerBoundaryIs><gml:LinearRing><gml:coordinates>500050,6200050 500060,6200050 500060,6200060 500050,6200050</gml:coordinates></gml:LinearRing></gml:innerBoundaryIs></gml:Polygon></ogr:geometryProperty>
      <ogr:id>1</ogr:id>
      <ogr:name>Hus</ogr:name>
      <ogr:WKT>POLYGON((500000 6200000,500100 6200000,500100 6200100,500000 6200100,500000 6200000),(500010 6200010,500020 6200010,500020 6200020,500010 6200010),(500050 6200050,500060 6200050,500060 6200060,500050 6200050))</ogr:WKT>
    </ogr:ting>
  </gml:featureMember>
  <gml:featureMember>
    <ogr:ting fid="ting.1">
      <ogr:geometryProperty><gml:LineString><gml:coordinates>500000,6200000 500200,6200300 500400,6200300</gml:coordinates></gml:LineString></ogr:geometryProperty>
      <ogr:id>2</ogr:id>
      <ogr:name>Vej</ogr:name>
      <ogr:WKT>LINESTRING(500000 6200000,500200 6200300,500400 6200300)</ogr:WKT>
    </ogr:ting>
  </gml:featureMember>
  <gml:featureMember>
    <ogr:ting fid="ting.2">
      <ogr:geometryProperty><gml:Point><gml:coordinates>500001,6200002</gml:coordinates></gml:Point></ogr:geometryProperty>
      <ogr:id>3</ogr:id>
      <ogr:name>Brønd</ogr:name>
      <ogr:WKT>POINT(500001 6200002)</ogr:WKT>
    </ogr:ting>
  </gml:featureMember>
</ogr:FeatureCollection>
