<core:CityModel xmlns:core="c" xmlns:bldg="b" xmlns:app="a" xmlns:gml="g">
 <core:cityObjectMember><bldg:Building gml:id="B1">
  <gml:Polygon gml:id="P1"><gml:exterior><gml:LinearRing><gml:posList srsDimension="3">0 0 1 1 0 1 1 1 1 0 0 1</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>
 </bldg:Building></core:cityObjectMember>
 <app:appearanceMember><app:Appearance><app:surfaceDataMember>
  <app:ParameterizedTexture><app:imageURI>tex/roof.jpg</app:imageURI><app:target uri="#P1"/></app:ParameterizedTexture>
 </app:surfaceDataMember></app:Appearance></app:appearanceMember>
</core:CityModel>
